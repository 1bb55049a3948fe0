/*
 * Checks that the gem stages refer to rows that exist and that the dungeon's levels have their
 * stages. Findings are reported to the TableChecks object with row and field, and the loop goes on
 * to the next check.
 */
#include "config/battle/CfgGemStage.h"

#include "config/TableChecks.h"
#include "config/TableCompiler.h"
#include "config/battle/DungeonLevels.h"
#include "config/battle/CfgEnemyStats.h"
#include "config/battle/CfgScene.h"
#include "config/battle/CfgUnitStyle.h"

namespace Cfg::Battle
{

void TbGemStage::Check(TableChecks& checks)
{
    const auto& rows = checks.Rows<TbGemStage>();
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        const CfgGemStage& stage = rows[i];
        checks.RowExists<TbScene, TbGemStage>(i, "SceneId", stage.SceneId);
        // StyleOfWave cycles through this list and gives 0 when it is empty, which names no chosen
        // style.
        if (stage.EnemyStyles.empty())
            checks.Problem<TbGemStage>(i, "EnemyStyles", "needs at least one unit style");
        checks.RowsExist<TbUnitStyle, TbGemStage>(i, "EnemyStyles", stage.EnemyStyles);
        checks.RowsExist<TbEnemyStats, TbGemStage>(i, "EnemyStats", stage.EnemyStats);
        checks.RowExists<Global::TbProps, TbGemStage>(i, "ClearReward.DropsId", stage.ClearReward.DropsId);
        // The index goes into the field name, so a bad second reward is reported as
        // ClearRewardEx[1].Id.
        for (std::size_t k = 0; k < stage.ClearRewardEx.size(); ++k)
            checks.RowExists<Global::TbProps, TbGemStage>(i, "ClearRewardEx[" + std::to_string(k) + "].Id",
                                                          stage.ClearRewardEx[k].Id);
    }
    // Concerns the table as a whole, so it runs once, after the rows.
    RequireRowPerDungeonLevel<TbGemStage>(checks, StageType::Gem, "gem");
}

}  // namespace Cfg::Battle

OSTRAND_CONFIG_TABLE_BUILD_CODE(Battle, TbGemStage)
