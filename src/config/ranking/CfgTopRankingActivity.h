#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"
#include "config/enums/RankActivity.h"
#include "config/shared/Item.h"

#include <string>
#include <vector>

namespace Cfg::Ranking
{

// One ranking activity: its texts, rewards by rank band, rounds of score tasks and packs.
struct CfgTopRankingActivity : ConfigRecord<CfgTopRankingActivity, "Ranking.CfgTopRankingActivity">
{
    RankActivity Type{};
    std::int32_t Name = 0;       // text id of the title
    std::int32_t ScoreName = 0;  // text id of the score column
    std::int32_t Desc = 0;       // text id
    std::int32_t TaskDesc = 0;   // text id of a score task's line, {0} the target score
    std::int32_t Time = 0;       // not read
    // By the last rank of each band, in ascending order.
    OrderedMap<std::int32_t, std::vector<Item>> RankRewards;
    std::vector<std::vector<Item>> TaskRoundRewards;  // per round, from 0
    // Per round, the reward of each target score.
    std::vector<OrderedMap<std::int32_t, std::vector<Item>>> TaskRewards;
    OrderedMap<std::int32_t, std::int32_t> Packs;  // shop item id -> most purchases
    bool StyleGreen = false;                       // the green colour variant of the window
    std::string BannerPath;

    template <class V>
    void Visit(V& v)
    {
        v("Type", Type);
        v("Name", Name);
        v("ScoreName", ScoreName);
        v("Desc", Desc);
        v("TaskDesc", TaskDesc);
        v("Time", Time);
        v("RankRewards", RankRewards);
        v("TaskRoundRewards", TaskRoundRewards);
        v("TaskRewards", TaskRewards);
        v("Packs", Packs);
        v("StyleGreen", StyleGreen);
        v("BannerPath", BannerPath);
    }

    // The rewards of a rank: the list of the smallest key at or above it; none beyond every key.
    const std::vector<Item>* GetRankRewards(std::int32_t rank) const;
};

struct TbTopRankingActivity final : MapTable<TbTopRankingActivity, CfgTopRankingActivity,
                                             &CfgTopRankingActivity::Type, "Ranking.TbTopRankingActivity">
{
    using MapTable::MapTable;

    // Rank bands in ascending order; the props and packs the rows name exist; bands, packs, tasks and
    // rewards within what the ranking window's layout shows.
    static void Check(TableChecks& checks);
};

}  // namespace Cfg::Ranking

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Ranking::CfgTopRankingActivity)
OSTRAND_CONFIG_EXTERN_TABLE(MapTable, Cfg::Ranking::TbTopRankingActivity)
