#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"
#include "config/enums/MarketAbility.h"

#include <string>
#include <vector>

namespace Cfg::Market
{

// One ability, bought once for market coins.
struct CfgMarketAbility : ConfigRecord<CfgMarketAbility, "Market.CfgMarketAbility">
{
    std::int32_t Id = 0;
    BigInteger Cost;
    MarketAbility Type{};
    std::int32_t Param = 0;               // basis points, 1/10000 s or a count, by Type
    std::vector<std::int32_t> ParamList;  // the workbench types a PriceRatio or CreateCutTime applies to
    std::int32_t Name = 0;                // text id
    std::int32_t Desc = 0;                // text id
    std::string Icon;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
        v("Cost", Cost);
        v("Type", Type);
        v("Param", Param);
        v("ParamList", ParamList);
        v("Name", Name);
        v("Desc", Desc);
        v("Icon", Icon);
    }
};

struct TbMarketAbility final
    : MapTable<TbMarketAbility, CfgMarketAbility, &CfgMarketAbility::Id, "Market.TbMarketAbility">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Market

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Market::CfgMarketAbility)
OSTRAND_CONFIG_EXTERN_TABLE(MapTable, Cfg::Market::TbMarketAbility)
