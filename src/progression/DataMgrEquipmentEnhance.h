#pragma once

#include "config/enums/StatsType.h"
#include "core/data/DataMgrFamily.h"
#include "platform/BigInteger.h"
#include "progression/StatsMap.h"

namespace Ostrand::Game
{

struct PropsNumUpdateEvent;

// Enhancement levels of the equipment stats. A part of DataMgr.
class DataMgrEquipmentEnhance : public DataMgrFamily
{
public:
    void InitEquipmentEnhance();
    // Nothing to fill: a new record starts with no enhanced stat.
    void SetEquipmentEnhanceInitialData() {}
    void OnEnhanceMgrHandleMessage(const PropsNumUpdateEvent& message);

    // The stored level of a stat; 1 when it was never enhanced.
    int GetEquipmentEnhanceStatsLevel(Cfg::StatsType stat) const;
    // The enhancement amount of a stat; 0 when it has none.
    const Platform::BigInteger& GetEquipmentEnhanceStatsValue(Cfg::StatsType stat) const
    {
        return StatsOf(EuipmentsEnahnceStats, stat);
    }
    // Buys up to tryLevelUpNum levels with the shown gold in one spend; a level at or above the
    // stat's top, or a missing cost row, ends the run.
    void EquipmentEnhanceStatsUpgrade(Cfg::StatsType stat, int tryLevelUpNum);
    void RefreshEnhanceStatsValues();
    // True when some enhanceable stat below its top has its next cost covered by the held gold.
    bool HasStatsEnhance() const;
    void RefreshEnhanceRedDot();

    // Stat cache of the final stats: the flat amount each enhanced stat gets.
    StatsMap EuipmentsEnahnceStats;
};

}  // namespace Ostrand::Game
