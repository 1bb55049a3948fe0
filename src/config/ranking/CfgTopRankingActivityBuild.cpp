/*
 * Checks each ranking activity against what the ranking window can show and against the tables it
 * refers to. For every row it walks the rank bands, the round rewards, the score tasks and the
 * packs in turn. Size limits go through CheckAtMost and item lists through CheckItemProps, both
 * given a field path that points to the exact entry at fault.
 */
#include "config/ranking/CfgTopRankingActivity.h"

#include "config/TableChecks.h"
#include "config/TableCompiler.h"
#include "config/purchase/CfgShopItem.h"
#include "config/shared/ItemChecks.h"

namespace Cfg::Ranking
{

namespace
{

// What the ranking window's layout holds: rows beyond these are never shown.
constexpr std::size_t MostRankBands = 7;
constexpr std::size_t MostPacks = 7;
constexpr std::size_t MostTasksARound = 6;
// One limit for the reward lists of bands, rounds and tasks alike.
constexpr std::size_t MostRewardsACell = 4;

// Reports a count above the limit; a count equal to it passes, so 7 packs are fine and 8 are a
// problem.
void CheckAtMost(TableChecks& checks, std::size_t row, const std::string& field, std::size_t count,
                 std::size_t most, const char* what)
{
    if (count > most)
        checks.Problem<TbTopRankingActivity>(row, field,
                                             "the ranking window shows at most " + std::to_string(most) + " " +
                                                 what + ", found " + std::to_string(count));
}

}  // namespace

void TbTopRankingActivity::Check(TableChecks& checks)
{
    const auto& rows = checks.Rows<TbTopRankingActivity>();
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        const CfgTopRankingActivity& row = rows[i];
        CheckAtMost(checks, i, "RankRewards", row.RankRewards.size(), MostRankBands, "rank bands");
        CheckAtMost(checks, i, "Packs", row.Packs.size(), MostPacks, "packs");
        // The ranking window shows each band from the previous key + 1 to its own key.
        std::int32_t previous = 0;
        for (const auto& [last, items] : row.RankRewards)
        {
            const std::string field = "RankRewards[" + std::to_string(last) + "]";
            // Starting from 0 makes a first key of 0 or less a problem. Keys 1, 3, 10 pass and
            // stand for ranks 1, 2 to 3 and 4 to 10.
            if (last <= previous)
                checks.Problem<TbTopRankingActivity>(i, field, "rank bands need rising last ranks from 1");
            // Moves on even after a bad key, so each key is compared with its direct neighbour: in
            // 1, 10, 5, 7 only 5 is reported.
            previous = last;
            CheckAtMost(checks, i, field, items.size(), MostRewardsACell, "rewards a band");
            CheckItemProps<TbTopRankingActivity>(checks, i, field, items);
        }
        for (std::size_t round = 0; round < row.TaskRoundRewards.size(); ++round)
        {
            // Rounds are numbered from 0 in the field path, as in the data.
            const std::string field = "TaskRoundRewards[" + std::to_string(round) + "]";
            CheckAtMost(checks, i, field, row.TaskRoundRewards[round].size(), MostRewardsACell,
                        "rewards a round");
            CheckItemProps<TbTopRankingActivity>(checks, i, field, row.TaskRoundRewards[round]);
        }
        for (std::size_t round = 0; round < row.TaskRewards.size(); ++round)
        {
            CheckAtMost(checks, i, "TaskRewards[" + std::to_string(round) + "]", row.TaskRewards[round].size(),
                        MostTasksARound, "tasks a round");
            for (const auto& [score, items] : row.TaskRewards[round])
            {
                // The path holds the round, then the target score: a score of 100 in the first
                // round gives "TaskRewards[0][100]".
                const std::string field =
                    "TaskRewards[" + std::to_string(round) + "][" + std::to_string(score) + "]";
                CheckAtMost(checks, i, field, items.size(), MostRewardsACell, "rewards a task");
                CheckItemProps<TbTopRankingActivity>(checks, i, field, items);
            }
        }
        // The key is the shop item id, which must have a row in TbShopItem.
        for (const auto& [shopId, most] : row.Packs)
            checks.RowExists<Purchase::TbShopItem, TbTopRankingActivity>(i, "Packs", shopId);
    }
}

}  // namespace Cfg::Ranking

OSTRAND_CONFIG_TABLE_BUILD_CODE(Ranking, TbTopRankingActivity)
