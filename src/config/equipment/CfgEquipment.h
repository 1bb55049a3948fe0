#pragma once

#include "config/ConfigRecord.h"
#include "config/TwoKeyTable.h"
#include "config/enums/EquipmentType.h"

namespace Cfg::Equipment
{

// One equipment piece of one type and level. Holds only its key fields yet: the rest of the record is defined
// with its schema.
struct CfgEquipment : ConfigRecord<CfgEquipment, "Equipment.CfgEquipment">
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

struct TbEquipment final : TwoKeyTable<TbEquipment, CfgEquipment, &CfgEquipment::Type, &CfgEquipment::Level,
                                       "Equipment.TbEquipment">
{
    using TwoKeyTable::TwoKeyTable;
};

}  // namespace Cfg::Equipment
