#pragma once

#include "config/enums/EquipmentType.h"
#include "config/enums/RarityType.h"
#include "core/data/DataMgrFamily.h"

namespace Ostrand::Game
{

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
    // Queues the premium auto-merge offer while its feature is open and the pack is not owned.
    void TryPopUpAdvAutoMergeGift();
};

}  // namespace Ostrand::Game
