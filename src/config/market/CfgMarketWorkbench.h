#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"

namespace Cfg::Market
{

// One workbench, the maker of one kind of goods. Holds only its key field yet: the rest of the record is
// defined with its schema.
struct CfgMarketWorkbench : ConfigRecord<CfgMarketWorkbench, "Market.CfgMarketWorkbench">
{
    std::int32_t Type = 0;

    template <class V>
    void Visit(V& v)
    {
        v("Type", Type);
    }
};

struct TbMarketWorkbench final
    : MapTable<TbMarketWorkbench, CfgMarketWorkbench, &CfgMarketWorkbench::Type, "Market.TbMarketWorkbench">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Market
