#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"
#include "config/shared/SummonPossibility.h"

#include <vector>

namespace Cfg
{
class TableChecks;
}

namespace Cfg::Output
{

// Idle (offline) income for the main stages up to Id.
struct CfgOfflineReward : ConfigRecord<CfgOfflineReward, "Output.CfgOfflineReward">
{
    std::int32_t Id = 0;        // the highest main stage id the row serves
    BigInteger GoldCollectNum;  // gold per GoldCollectTime seconds of absence
    std::int32_t FreeGem = 0;
    std::int32_t AdGem = 0;
    std::vector<SummonPossibility> SummonPossibilities;
    std::int32_t GoldCollectTime = 0;
    std::int32_t ItemCollectTime = 0;  // seconds of absence per item draw
    std::int32_t TimeMax = 0;
    std::int32_t MaxTypeCount = 0;
    std::int32_t AdId = 0;
    std::int32_t AdRewardTime = 0;  // seconds of idle income the ad claim grants

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
        v("GoldCollectNum", GoldCollectNum);
        v("FreeGem", FreeGem);
        v("AdGem", AdGem);
        v("SummonPossibilities", SummonPossibilities);
        v("GoldCollectTime", GoldCollectTime);
        v("ItemCollectTime", ItemCollectTime);
        v("TimeMax", TimeMax);
        v("MaxTypeCount", MaxTypeCount);
        v("AdId", AdId);
        v("AdRewardTime", AdRewardTime);
    }
};

struct TbOfflineReward final
    : MapTable<TbOfflineReward, CfgOfflineReward, &CfgOfflineReward::Id, "Output.TbOfflineReward">
{
    using MapTable::MapTable;

    // The gold rate per minute divides by GoldCollectTime in whole minutes: it must be at least 60.
    static void Check(TableChecks& checks);
};

}  // namespace Cfg::Output

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Output::CfgOfflineReward)
OSTRAND_CONFIG_EXTERN_TABLE(MapTable, Cfg::Output::TbOfflineReward)
