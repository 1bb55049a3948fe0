/*
 * Checks the single row of the cumulative-purchase event: first that the props it shows and gives
 * exist, then that its amounts and rewards fit the event window. Problems are all filed under row
 * 0, with the amount in the field path where one entry is at fault.
 */
#include "config/ranking/CfgTotalChargeRewards.h"

#include "config/TableChecks.h"
#include "config/TableCompiler.h"
#include "config/shared/ItemChecks.h"

namespace Cfg::Ranking
{

void TbTotalChargeRewards::Check(TableChecks& checks)
{
    const auto& rows = checks.Rows<TbTotalChargeRewards>();
    // Everything below reads rows[0], which an empty table does not have.
    if (rows.size() != 1)
        return;
    const CfgTotalChargeRewards& event = rows[0];
    checks.RowExists<Global::TbProps, TbTotalChargeRewards>(0, "ShowRole", event.ShowRole);
    checks.RowExists<Global::TbProps, TbTotalChargeRewards>(0, "ShowSkill", event.ShowSkill);
    checks.RowExists<Global::TbProps, TbTotalChargeRewards>(0, "FreeItem.Id", event.FreeItem.Id);
    for (const auto& [total, items] : event.Rewards)
        CheckItemProps<TbTotalChargeRewards>(checks, 0, "Rewards[" + std::to_string(total) + "]", items);
    // The event window has seven amount rows of three reward slots; a bar divides by the amount.
    if (event.Rewards.size() > 7)
        checks.Problem<TbTotalChargeRewards>(0, "Rewards", "the event shows at most 7 amounts, found " +
                                                                std::to_string(event.Rewards.size()));
    for (const auto& [total, items] : event.Rewards)
    {
        // Three rewards pass and a fourth is reported. The test below is independent, so one
        // amount can raise both problems.
        if (items.size() > 3)
            checks.Problem<TbTotalChargeRewards>(0, "Rewards[" + std::to_string(total) + "]",
                                                 "an amount shows at most 3 rewards");
        // Zero is refused along with negative totals because it would become a divisor.
        if (total <= 0)
            checks.Problem<TbTotalChargeRewards>(0, "Rewards[" + std::to_string(total) + "]",
                                                 "an amount must be positive");
    }
}

}  // namespace Cfg::Ranking

OSTRAND_CONFIG_TABLE_BUILD_CODE(Ranking, TbTotalChargeRewards)
