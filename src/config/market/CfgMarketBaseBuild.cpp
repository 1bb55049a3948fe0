/*
 * Validates the market settings and invokes the table's build macro. Check first works out from
 * the ability table how many workers there can be, then tests each settings row for empty lists,
 * ids without a row, too few leaders and negative speeds or times.
 */
#include "config/market/CfgMarketBase.h"

#include "config/TableChecks.h"
#include "config/TableCompiler.h"
#include "config/battle/CfgLeader.h"
#include "config/battle/CfgUnitStyle.h"
#include "config/market/CfgMarketAbility.h"

namespace Cfg::Market
{

void TbMarketBase::Check(TableChecks& checks)
{
    if (!checks.FullSet())
        return;
    const auto& rows = checks.Rows<TbMarketBase>();
    // Starts at the one worker present without abilities: WorkerNum abilities with Param 2 and 3
    // give 1 + 2 + 3 = 6, so WorkerLeaderIds needs six entries. A Param of 0 or less adds nothing.
    int mostWorkers = 1;
    for (const auto& ability : checks.Rows<TbMarketAbility>())
        if (ability.Type == MarketAbility::WorkerNum && ability.Param > 0)
            mostWorkers += ability.Param;
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        const auto& row = rows[i];
        if (row.FixedShopItems.empty())
            checks.Problem<TbMarketBase>(i, "FixedShopItems", "the market shop needs at least one offer set");
        if (row.RefreshShopCost.empty())
            checks.Problem<TbMarketBase>(i, "RefreshShopCost", "needs at least one price");
        if (row.ConsumerStyles.empty())
            checks.Problem<TbMarketBase>(i, "ConsumerStyles", "customers need at least one style");
        checks.RowsExist<Battle::TbUnitStyle, TbMarketBase>(i, "ConsumerStyles", row.ConsumerStyles);
        if (static_cast<int>(row.WorkerLeaderIds.size()) < mostWorkers)
            checks.Problem<TbMarketBase>(i, "WorkerLeaderIds",
                                         "names " + std::to_string(row.WorkerLeaderIds.size()) +
                                             " leaders for up to " + std::to_string(mostWorkers) +
                                             " workers (1 and the WorkerNum abilities)");
        checks.RowsExist<Battle::TbLeader, TbMarketBase>(i, "WorkerLeaderIds", row.WorkerLeaderIds);
        // The field name is empty because the message covers three fields.
        if (row.WorkerBaseSpeed < 0 || row.ConsumerBaseSpeed < 0 || row.TakeTaskTime < 0)
            checks.Problem<TbMarketBase>(i, "", "speeds and the take time are 0 or more");
    }
}

}  // namespace Cfg::Market

OSTRAND_CONFIG_TABLE_BUILD_CODE(Market, TbMarketBase)
