/*
 * Validates the links and targets of market quests and invokes the table's build macro. Check
 * collects the quest and ability ids into sets, then tests each quest against them.
 */
#include "config/market/CfgMarketQuest.h"

#include "config/TableChecks.h"
#include "config/TableCompiler.h"
#include "config/market/CfgMarketAbility.h"

#include <set>

namespace Cfg::Market
{

void TbMarketQuest::Check(TableChecks& checks)
{
    if (!checks.FullSet())
        return;
    const auto& rows = checks.Rows<TbMarketQuest>();
    std::set<std::int32_t> quests, abilities;
    // All ids are gathered before any row is tested, so a FrontId may name a quest further down
    // the table.
    for (const auto& row : rows)
        quests.insert(row.Id);
    for (const auto& ability : checks.Rows<TbMarketAbility>())
        abilities.insert(ability.Id);
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        const auto& row = rows[i];
        if (row.FrontId != 0 && !quests.contains(row.FrontId))
            checks.Problem<TbMarketQuest>(i, "FrontId", "no quest " + std::to_string(row.FrontId));
        // A target of nothing would be done before it is offered.
        if (row.Type != MarketQuest::AbilityCompleted && row.TargetValue <= 0)
            checks.Problem<TbMarketQuest>(i, "TargetValue", "must be 1 or more");
        // For this type TargetValue is an ability id, so the lookup replaces the test for 1 or
        // more.
        if (row.Type == MarketQuest::AbilityCompleted && !abilities.contains(row.TargetValue))
            checks.Problem<TbMarketQuest>(
                i, "TargetValue",
                "no ability " + std::to_string(row.TargetValue) + " in " + TbMarketAbility::FileName());
    }
}

}  // namespace Cfg::Market

OSTRAND_CONFIG_TABLE_BUILD_CODE(Market, TbMarketQuest)
