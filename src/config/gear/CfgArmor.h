#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"

namespace Cfg::Gear
{

// An armor. Holds only its key field yet: the rest of the record is defined with its schema.
struct CfgArmor : ConfigRecord<CfgArmor, "Gear.CfgArmor">
{
    std::int32_t Id = 0;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
    }
};

struct TbArmor final : MapTable<TbArmor, CfgArmor, &CfgArmor::Id, "Gear.TbArmor">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Gear
