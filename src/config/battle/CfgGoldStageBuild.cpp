/*
 * Checks that each coin stage's scene, boss stats, boss style and reward exist, then that the
 * dungeon's levels have their stages.
 */
#include "config/battle/CfgGoldStage.h"

#include "config/TableChecks.h"
#include "config/TableCompiler.h"
#include "config/battle/DungeonLevels.h"
#include "config/battle/CfgEnemyStats.h"
#include "config/battle/CfgScene.h"
#include "config/battle/CfgUnitStyle.h"

namespace Cfg::Battle
{

void TbGoldStage::Check(TableChecks& checks)
{
    const auto& rows = checks.Rows<TbGoldStage>();
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        const CfgGoldStage& stage = rows[i];
        checks.RowExists<TbScene, TbGoldStage>(i, "SceneId", stage.SceneId);
        checks.RowExists<TbEnemyStats, TbGoldStage>(i, "BossStats", stage.BossStats);
        checks.RowExists<TbUnitStyle, TbGoldStage>(i, "BossStyle", stage.BossStyle);
        // The field name is a path into the nested Drops value, so the report points at the exact
        // member.
        checks.RowExists<Global::TbProps, TbGoldStage>(i, "ClearReward.DropsId", stage.ClearReward.DropsId);
    }
    // Runs outside the loop because a level without a row cannot be found by looking at the rows
    // present.
    RequireRowPerDungeonLevel<TbGoldStage>(checks, StageType::Coin, "coin");
}

}  // namespace Cfg::Battle

OSTRAND_CONFIG_TABLE_BUILD_CODE(Battle, TbGoldStage)
