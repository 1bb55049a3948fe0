#include "config/ranking/CfgTopRankingActivity.h"

namespace Cfg::Ranking
{

const std::vector<Item>* CfgTopRankingActivity::GetRankRewards(std::int32_t rank) const
{
    const std::vector<Item>* rewards = nullptr;
    std::int32_t bandEnd = 0;
    for (const auto& [last, items] : RankRewards)
    {
        if (last >= rank && (!rewards || last < bandEnd))
        {
            rewards = &items;
            bandEnd = last;
        }
    }
    return rewards;
}

}  // namespace Cfg::Ranking
