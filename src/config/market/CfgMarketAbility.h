#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"

namespace Cfg::Market
{

// One ability, bought once for market coins; the player record keeps the ids bought. Holds only its key field
// yet: the rest of the record is defined with its schema.
struct CfgMarketAbility : ConfigRecord<CfgMarketAbility, "Market.CfgMarketAbility">
{
    std::int32_t Id = 0;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
    }
};

struct TbMarketAbility final
    : MapTable<TbMarketAbility, CfgMarketAbility, &CfgMarketAbility::Id, "Market.TbMarketAbility">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Market
