#pragma once

#include "config/ConfigRecord.h"
#include "config/OneRowTable.h"
#include "config/shared/MarketShopItem.h"
#include "config/shared/MarketShopRarityItem.h"

#include <string>
#include <vector>

namespace Cfg
{
class TableChecks;
}

namespace Cfg::Market
{

// The settings of the market mini-game. Times in 1/10000 s where marked, speeds in 1/10000 scene
// units per second, factors in 1/10000.
struct CfgMarketBase : ConfigRecord<CfgMarketBase, "Market.CfgMarketBase">
{
    std::int32_t Days = 0;
    std::int32_t BaseMarketCoinNum = 0;
    std::int32_t WorkerBaseSpeed = 0;
    std::int32_t TakeTaskTime = 0;  // 1/10000 s
    std::int32_t ConsumerBaseSpeed = 0;
    std::vector<std::int32_t> WorkerLeaderIds;  // per worker slot, the leader whose style it wears
    std::vector<std::int32_t> ConsumerStyles;   // unit-style ids
    std::vector<std::vector<MarketShopItem>> FixedShopItems;  // the offer sets, cycled at each refresh
    std::vector<MarketShopRarityItem> RandomShopItems;
    std::int32_t OfflineRewardsDelta = 0;
    std::int32_t OfflineShowTime = 0;  // seconds
    std::int32_t OfflineMaxTime = 0;   // seconds
    std::int32_t AdOfflineTime = 0;    // seconds
    std::int32_t GemOfflineCost = 0;
    std::int32_t FlyBoxRewardsDelta = 0;
    std::int32_t DoubleRewardsTimeCost = 0;
    std::int32_t AdDoubleRewardsTime = 0;       // seconds
    std::vector<std::int32_t> RefreshShopCost;  // gems of the n-th paid refresh of a day; the last repeats
    std::vector<std::string> EquipmentIcon;

    template <class V>
    void Visit(V& v)
    {
        v("Days", Days);
        v("BaseMarketCoinNum", BaseMarketCoinNum);
        v("WorkerBaseSpeed", WorkerBaseSpeed);
        v("TakeTaskTime", TakeTaskTime);
        v("ConsumerBaseSpeed", ConsumerBaseSpeed);
        v("WorkerLeaderIds", WorkerLeaderIds);
        v("ConsumerStyles", ConsumerStyles);
        v("FixedShopItems", FixedShopItems);
        v("RandomShopItems", RandomShopItems);
        v("OfflineRewardsDelta", OfflineRewardsDelta);
        v("OfflineShowTime", OfflineShowTime);
        v("OfflineMaxTime", OfflineMaxTime);
        v("AdOfflineTime", AdOfflineTime);
        v("GemOfflineCost", GemOfflineCost);
        v("FlyBoxRewardsDelta", FlyBoxRewardsDelta);
        v("DoubleRewardsTimeCost", DoubleRewardsTimeCost);
        v("AdDoubleRewardsTime", AdDoubleRewardsTime);
        v("RefreshShopCost", RefreshShopCost);
        v("EquipmentIcon", EquipmentIcon);
    }
};

// Each field reads as the table's own: `TbMarketBase::Instance()->RefreshShopCost`.
struct TbMarketBase final : OneRowTable<TbMarketBase, CfgMarketBase, "Market.TbMarketBase">
{
    using OneRowTable::OneRowTable;

    // The shop refresh cycles the fixed sets and prices paid refreshes from the list's end on: both
    // need an entry. Customers wear a style drawn from ConsumerStyles and the n-th hired worker the
    // n-th leader's, for as many workers as the abilities allow.
    static void Check(TableChecks& checks);
};

}  // namespace Cfg::Market

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Market::CfgMarketBase)
OSTRAND_CONFIG_EXTERN_TABLE(OneRowTable, Cfg::Market::TbMarketBase)
