#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"

namespace Cfg::Equipment
{

// One chest level, shared by the four types (each type keeps its own chest level and experience in the player
// record). Holds only its key field yet: the rest of the record is defined with its schema.
struct CfgEquipmentChestUpgrade : ConfigRecord<CfgEquipmentChestUpgrade, "Equipment.CfgEquipmentChestUpgrade">
{
    std::int32_t Level = 0;

    template <class V>
    void Visit(V& v)
    {
        v("Level", Level);
    }
};

struct TbEquipmentChestUpgrade final
    : MapTable<TbEquipmentChestUpgrade, CfgEquipmentChestUpgrade, &CfgEquipmentChestUpgrade::Level,
               "Equipment.TbEquipmentChestUpgrade">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Equipment
