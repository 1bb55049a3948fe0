#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"

namespace Cfg::Battle
{

// The look of a unit. Holds only its key field yet: the rest of the record is defined with its schema.
struct CfgUnitStyle : ConfigRecord<CfgUnitStyle, "Battle.CfgUnitStyle">
{
    std::int32_t Id = 0;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
    }
};

struct TbUnitStyle final : MapTable<TbUnitStyle, CfgUnitStyle, &CfgUnitStyle::Id, "Battle.TbUnitStyle">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Battle
