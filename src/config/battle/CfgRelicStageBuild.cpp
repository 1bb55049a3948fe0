/*
 * Checks the relic dungeon's single settings row when the tables are built. The lists used in turn
 * need an entry and existing rows, and the length of Drops decides how many levels need a stats
 * row: with 3 amounts and StartStatsId 101, rows 101 to 103 must exist. Last, Drops is measured
 * against the dungeon's top level in TbCommon.
 */
#include "config/battle/CfgRelicStage.h"

#include "config/TableChecks.h"
#include "config/TableCompiler.h"
#include "config/battle/DungeonLevels.h"
#include "config/battle/CfgEnemyModel.h"
#include "config/battle/CfgEnemyStats.h"
#include "config/battle/CfgScene.h"

namespace Cfg::Battle
{

void TbRelicStage::Check(TableChecks& checks)
{
    const auto& rows = checks.Rows<TbRelicStage>();
    // Guards rows[0] below; with no row or several, none of these checks run.
    if (rows.size() != 1)
        return;
    const CfgRelicStage& relic = rows[0];
    if (relic.SceneIds.empty())
        checks.Problem<TbRelicStage>(0, "SceneIds", "needs at least one scene");
    checks.RowsExist<TbScene, TbRelicStage>(0, "SceneIds", relic.SceneIds);
    if (relic.BuildingModels.empty())
        checks.Problem<TbRelicStage>(0, "BuildingModels", "needs at least one building model");
    checks.RowsExist<TbEnemyModel, TbRelicStage>(0, "BuildingModels", relic.BuildingModels);
    // With EnemyCount 0 the list may stay empty, since no escort is drawn from it.
    if (relic.EnemyCount > 0 && relic.EnemyModels.empty())
        checks.Problem<TbRelicStage>(0, "EnemyModels", "escorts need at least one enemy model");
    checks.RowsExist<TbEnemyModel, TbRelicStage>(0, "EnemyModels", relic.EnemyModels);
    if (relic.Drops.empty())
        checks.Problem<TbRelicStage>(0, "Drops", "needs the reward of level 1 at least");
    // Every level that pays a reward is played with its own stats row.
    for (std::int32_t level = 1; level <= static_cast<std::int32_t>(relic.Drops.size()); ++level)
        checks.RowExists<TbEnemyStats, TbRelicStage>(0, "StartStatsId (level " + std::to_string(level) + ")",
                                                     relic.StatsIdOfLevel(level));
    // A pass of level n grants Drops[n - 1]: every level up to the dungeon's top needs its amount.
    const std::int32_t top = DungeonTopLevel(checks, StageType::Relic);
    // A top of 0, as for a partial data set, lets a list of any length pass; a top of 20 with 18
    // amounts is reported. The cast keeps the comparison signed.
    if (static_cast<std::int64_t>(relic.Drops.size()) < top)
        checks.Problem<TbRelicStage>(0, "Drops",
                                     "holds " + std::to_string(relic.Drops.size()) +
                                         " levels, the relic dungeon has " + std::to_string(top) +
                                         " (TbCommon.DungeonMaxLevel)");
}

}  // namespace Cfg::Battle

OSTRAND_CONFIG_TABLE_BUILD_CODE(Battle, TbRelicStage)
