#pragma once

#include "config/enums/EquipmentType.h"
#include "config/enums/RarityType.h"
#include "config/enums/StatsType.h"
#include "core/data/DataMgrFamily.h"
#include "platform/BigInteger.h"
#include "progression/StatsMap.h"

namespace Ostrand::Game
{

class DataMgrEquipmentEnhance;

// The merge board of equipment: its grids, chests and base stats. A part of DataMgr.
class DataMgrCombine : public DataMgrFamily
{
public:
    void InitCombineStats();
    void SetCombineInitialData();
    // The level of the equipment in use of an EquipmentType; 0 when the record holds none.
    int GetUsingEquipmentLevel(int type) const;
    // The chest of an equipment type: its level and experience, and the experience that leaves the
    // level and the chest's rarity from the chest-upgrade table (0 and None without a row).
    struct ChestLevelExp
    {
        int Level = 0;
        int Exp = 0;
        int NeedExp = 0;
        Cfg::RarityType Rarity{};
    };
    ChestLevelExp GetEuipmentChestLevelExp(Cfg::EquipmentType type) const;
    // The starting value of a stat from the initial-data table; 0 when it has none.
    const Platform::BigInteger& GetInitialBaseStatsValue(Cfg::StatsType stat) const;
    // The equipped merge gear's amount of a stat plus its enhancement amount: the rest of a stat's base.
    Platform::BigInteger GetCombineStatsValue(Cfg::StatsType stat) const;
    // The same into the caller's integer, so a hot reader keeps its storage.
    void GetCombineStatsValue(Cfg::StatsType stat, Platform::BigInteger& value) const;
    // Queues the premium auto-merge offer while its feature is open and the pack is not owned.
    void TryPopUpAdvAutoMergeGift();

    // Stat cache of the final stats: the flat amounts of the equipped merge gear by stat.
    StatsMap EuipmentsStats;

private:
    mutable const DataMgrEquipmentEnhance* m_Enhance = nullptr;
};

}  // namespace Ostrand::Game
