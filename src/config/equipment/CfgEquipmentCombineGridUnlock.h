#pragma once

#include "config/ConfigRecord.h"
#include "config/TwoKeyTable.h"
#include "config/enums/EquipmentType.h"

namespace Cfg::Equipment
{

// One board cell of one type. Holds only its key fields yet: the rest of the record is defined with its
// schema.
struct CfgEquipmentCombineGridUnlock
    : ConfigRecord<CfgEquipmentCombineGridUnlock, "Equipment.CfgEquipmentCombineGridUnlock">
{
    std::int32_t Id = 0;
    EquipmentType Type{};
    std::int32_t Pos = 0;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
        v("Type", Type);
        v("Pos", Pos);
    }
};

struct TbEquipmentCombineGridUnlock final
    : TwoKeyTable<TbEquipmentCombineGridUnlock, CfgEquipmentCombineGridUnlock,
                  &CfgEquipmentCombineGridUnlock::Type, &CfgEquipmentCombineGridUnlock::Pos,
                  "Equipment.TbEquipmentCombineGridUnlock">
{
    using TwoKeyTable::TwoKeyTable;
};

}  // namespace Cfg::Equipment
