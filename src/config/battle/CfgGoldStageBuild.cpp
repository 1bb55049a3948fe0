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
        checks.RowExists<Global::TbProps, TbGoldStage>(i, "ClearReward.DropsId", stage.ClearReward.DropsId);
    }
    // A pass of level n grants row n: every level up to the dungeon's top needs one.
    if (const std::int32_t top = checks.FullSet() ? DungeonTopLevel(checks, StageType::Coin) : 0; top > 0)
        for (std::int32_t level = 1; level <= top; ++level)
            if (!checks.HasRow<TbGoldStage>(level))
            {
                checks.Problem<TbGoldStage>("no row for the coin dungeon level " + std::to_string(level) +
                                   " (TbCommon.DungeonMaxLevel " + std::to_string(top) + ")");
                break;
            }
}

}  // namespace Cfg::Battle

OSTRAND_CONFIG_TABLE_BUILD_CODE(Battle, TbGoldStage)
