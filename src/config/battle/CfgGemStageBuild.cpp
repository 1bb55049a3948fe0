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
        if (stage.EnemyStyles.empty())
            checks.Problem<TbGemStage>(i, "EnemyStyles", "needs at least one unit style");
        checks.RowsExist<TbUnitStyle, TbGemStage>(i, "EnemyStyles", stage.EnemyStyles);
        checks.RowsExist<TbEnemyStats, TbGemStage>(i, "EnemyStats", stage.EnemyStats);
        checks.RowExists<Global::TbProps, TbGemStage>(i, "ClearReward.DropsId", stage.ClearReward.DropsId);
        for (std::size_t k = 0; k < stage.ClearRewardEx.size(); ++k)
            checks.RowExists<Global::TbProps, TbGemStage>(i, "ClearRewardEx[" + std::to_string(k) + "].Id",
                                                          stage.ClearRewardEx[k].Id);
    }
    // A pass of level n grants row n: every level up to the dungeon's top needs one.
    if (const std::int32_t top = checks.FullSet() ? DungeonTopLevel(checks, StageType::Gem) : 0; top > 0)
        for (std::int32_t level = 1; level <= top; ++level)
            if (!checks.HasRow<TbGemStage>(level))
            {
                checks.Problem<TbGemStage>("no row for the gem dungeon level " + std::to_string(level) +
                                   " (TbCommon.DungeonMaxLevel " + std::to_string(top) + ")");
                break;
            }
}

}  // namespace Cfg::Battle

OSTRAND_CONFIG_TABLE_BUILD_CODE(Battle, TbGemStage)
