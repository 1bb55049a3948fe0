#pragma once

#include "config/enums/StatsType.h"
#include "core/data/DataMgrFamily.h"
#include "platform/BigInteger.h"
#include "progression/StatsMap.h"

namespace Ostrand::Game
{

// Enhancement levels of the equipment stats. A part of DataMgr.
class DataMgrEquipmentEnhance : public DataMgrFamily
{
public:
    void InitEquipmentEnhance();
    // The enhancement amount of a stat; 0 when it has none.
    const Platform::BigInteger& GetEquipmentEnhanceStatsValue(Cfg::StatsType stat) const
    {
        return StatsOf(EuipmentsEnahnceStats, stat);
    }

    // Stat cache of the final stats: the flat amount each enhanced stat gets.
    StatsMap EuipmentsEnahnceStats;
};

}  // namespace Ostrand::Game
