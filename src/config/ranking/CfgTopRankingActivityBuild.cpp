#include "config/ranking/CfgTopRankingActivity.h"

#include "config/TableChecks.h"
#include "config/TableCompiler.h"
#include "config/purchase/CfgShopItem.h"
#include "config/shared/ItemChecks.h"

namespace Cfg::Ranking
{

void TbTopRankingActivity::Check(TableChecks& checks)
{
    const auto& rows = checks.Rows<TbTopRankingActivity>();
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        const CfgTopRankingActivity& row = rows[i];
        // The ranking window shows each band from the previous key + 1 to its own key.
        std::int32_t previous = 0;
        for (const auto& [last, items] : row.RankRewards)
        {
            const std::string field = "RankRewards[" + std::to_string(last) + "]";
            if (last <= previous)
                checks.Problem<TbTopRankingActivity>(i, field, "rank bands need rising last ranks from 1");
            previous = last;
            CheckItemProps<TbTopRankingActivity>(checks, i, field, items);
        }
        for (std::size_t round = 0; round < row.TaskRoundRewards.size(); ++round)
            CheckItemProps<TbTopRankingActivity>(checks, i, "TaskRoundRewards[" + std::to_string(round) + "]",
                                                 row.TaskRoundRewards[round]);
        for (std::size_t round = 0; round < row.TaskRewards.size(); ++round)
            for (const auto& [score, items] : row.TaskRewards[round])
                CheckItemProps<TbTopRankingActivity>(
                    checks, i, "TaskRewards[" + std::to_string(round) + "][" + std::to_string(score) + "]",
                    items);
        for (const auto& [shopId, most] : row.Packs)
            checks.RowExists<Purchase::TbShopItem, TbTopRankingActivity>(i, "Packs", shopId);
    }
}

}  // namespace Cfg::Ranking

OSTRAND_CONFIG_TABLE_BUILD_CODE(Ranking, TbTopRankingActivity)
