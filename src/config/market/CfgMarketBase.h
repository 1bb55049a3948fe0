#pragma once

#include "config/ConfigRecord.h"
#include "config/OneRowTable.h"

namespace Cfg::Market
{

// The market settings. Holds no field yet: the rest of the record is defined with its schema.
struct CfgMarketBase : ConfigRecord<CfgMarketBase, "Market.CfgMarketBase">
{
    template <class V>
    void Visit(V&)
    {
    }
};

struct TbMarketBase final : OneRowTable<TbMarketBase, CfgMarketBase, "Market.TbMarketBase">
{
    using OneRowTable::OneRowTable;
};

}  // namespace Cfg::Market
