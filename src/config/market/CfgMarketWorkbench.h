#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"

#include <vector>

namespace Cfg
{
class TableChecks;
}

namespace Cfg::Market
{

// One workbench, the maker of one kind of goods. The per-level lists are indexed by level - 1; the
// number of UpgradeCost entries is the top level.
struct CfgMarketWorkbench : ConfigRecord<CfgMarketWorkbench, "Market.CfgMarketWorkbench">
{
    std::int32_t Type = 0;
    std::int32_t UnlockFrontLevel = 0;  // the level workbench Type - 1 needs for this one to unlock
    BigInteger UnlockCost;
    std::vector<std::int32_t> StarLevel;
    std::int32_t Name = 0;  // text id
    std::vector<std::int32_t> SiteCount;
    std::vector<std::int32_t> CreateTime;  // 1/10000 s
    std::vector<BigInteger> Price;
    std::vector<BigInteger> UpgradeCost;

    template <class V>
    void Visit(V& v)
    {
        v("Type", Type);
        v("UnlockFrontLevel", UnlockFrontLevel);
        v("UnlockCost", UnlockCost);
        v("StarLevel", StarLevel);
        v("Name", Name);
        v("SiteCount", SiteCount);
        v("CreateTime", CreateTime);
        v("Price", Price);
        v("UpgradeCost", UpgradeCost);
    }
};

struct TbMarketWorkbench final
    : MapTable<TbMarketWorkbench, CfgMarketWorkbench, &CfgMarketWorkbench::Type, "Market.TbMarketWorkbench">
{
    using MapTable::MapTable;

    // Types 0 to 3 that unlock in type order, and every per-level list covers every level.
    static void Check(TableChecks& checks);
};

}  // namespace Cfg::Market

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Market::CfgMarketWorkbench)
OSTRAND_CONFIG_EXTERN_TABLE(MapTable, Cfg::Market::TbMarketWorkbench)
