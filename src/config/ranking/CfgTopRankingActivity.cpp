/*
 * Finds the rewards for a rank and instantiates the activity's shared record and table code.
 */
#include "config/ranking/CfgTopRankingActivity.h"

#include "config/TableCode.h"

namespace Cfg::Ranking
{

const std::vector<Item>* CfgTopRankingActivity::GetRankRewards(std::int32_t rank) const
{
    const std::vector<Item>* rewards = nullptr;
    std::int32_t bandEnd = 0;
    for (const auto& [last, items] : RankRewards)
    {
        // Keeps the smallest key not below rank: with keys 1, 3 and 10, rank 2 gets 3, and rank 11
        // gets null.
        if (last >= rank && (!rewards || last < bandEnd))
        {
            rewards = &items;
            bandEnd = last;
        }
    }
    return rewards;
}

}  // namespace Cfg::Ranking

OSTRAND_CONFIG_RECORD_CODE(Cfg::Ranking::CfgTopRankingActivity)
OSTRAND_CONFIG_TABLE_CODE(MapTable, Ranking, TbTopRankingActivity)
