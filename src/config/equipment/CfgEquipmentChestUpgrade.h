#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"
#include "config/enums/RarityType.h"

#include <vector>

namespace Cfg
{
class TableChecks;
}

namespace Cfg::Equipment
{

// One chest level, shared by the four types; each type keeps its own chest level and experience.
struct CfgEquipmentChestUpgrade : ConfigRecord<CfgEquipmentChestUpgrade, "Equipment.CfgEquipmentChestUpgrade">
{
    std::int32_t Level = 0;
    std::int32_t Exp = 0;  // chest experience that leaves this level
    RarityType Rarity{};   // the chest's look: its animation skin is the rarity's number

    template <class V>
    void Visit(V& v)
    {
        v("Level", Level);
        v("Exp", Exp);
        v("Rarity", Rarity);
    }
};

struct TbEquipmentChestUpgrade final
    : MapTable<TbEquipmentChestUpgrade, CfgEquipmentChestUpgrade, &CfgEquipmentChestUpgrade::Level,
               "Equipment.TbEquipmentChestUpgrade">
{
    using MapTable::MapTable;

    // Chests start at level 1 and rise one level at a time: levels run from 1 without gaps.
    static void Check(TableChecks& checks);
};

// The levels of the chest-upgrade rows, in row order.
std::vector<std::int32_t> ChestLevels(const std::vector<CfgEquipmentChestUpgrade>& rows);

}  // namespace Cfg::Equipment

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Equipment::CfgEquipmentChestUpgrade)
OSTRAND_CONFIG_EXTERN_TABLE(MapTable, Cfg::Equipment::TbEquipmentChestUpgrade)
