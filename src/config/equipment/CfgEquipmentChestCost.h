#pragma once

#include "config/ConfigRecord.h"
#include "config/TwoKeyTable.h"
#include "config/enums/EquipmentType.h"

namespace Cfg::Equipment
{

// The chest price of one type at one level. Holds only its key fields yet: the rest of the record is defined
// with its schema.
struct CfgEquipmentChestCost : ConfigRecord<CfgEquipmentChestCost, "Equipment.CfgEquipmentChestCost">
{
    std::int32_t Id = 0;
    EquipmentType Type{};
    std::int32_t Level = 0;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
        v("Type", Type);
        v("Level", Level);
    }
};

struct TbEquipmentChestCost final
    : TwoKeyTable<TbEquipmentChestCost, CfgEquipmentChestCost, &CfgEquipmentChestCost::Type,
                  &CfgEquipmentChestCost::Level, "Equipment.TbEquipmentChestCost">
{
    using TwoKeyTable::TwoKeyTable;
};

}  // namespace Cfg::Equipment
