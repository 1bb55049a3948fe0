/*
 * Checks the trait dungeon's single settings row when the tables are built. It looks up the scene,
 * boss style, reward prop and stats rows that the settings name by id, then compares the shapes of
 * the three reward lists, which are read side by side.
 */
#include "config/battle/CfgTraitStage.h"

#include "config/TableChecks.h"
#include "config/TableCompiler.h"
#include "config/battle/CfgEnemyStats.h"
#include "config/battle/CfgScene.h"
#include "config/battle/CfgUnitStyle.h"
#include "config/global/CfgProps.h"

namespace Cfg::Battle
{

void TbTraitStage::Check(TableChecks& checks)
{
    const auto& rows = checks.Rows<TbTraitStage>();
    // Guards rows[0] below; any other row count skips all of these checks.
    if (rows.size() != 1)
        return;
    const CfgTraitStage& trait = rows[0];
    checks.RowExists<TbScene, TbTraitStage>(0, "SceneId", trait.SceneId);
    checks.RowExists<TbUnitStyle, TbTraitStage>(0, "BossStyle", trait.BossStyle);
    checks.RowExists<Global::TbProps, TbTraitStage>(0, "DropPropsId", trait.DropPropsId);
    if (trait.StatsIds.empty())
        checks.Problem<TbTraitStage>(0, "StatsIds", "needs the stats of the first wave at least");
    checks.RowsExist<TbEnemyStats, TbTraitStage>(0, "StatsIds", trait.StatsIds);
    // The reward of a run reads one row of each list.
    if (trait.DropTypeCount.size() != trait.DropCoins.size() ||
        trait.DropNumRange.size() != trait.DropCoins.size())
        checks.Problem<TbTraitStage>(0, "DropCoins",
                                     "DropCoins, DropTypeCount and DropNumRange need one row each");
    // Unequal outer lengths were reported above, so only rows present in both lists are compared.
    // A row with 4 counts and 3 ranges is reported under its own index r.
    for (std::size_t r = 0; r < trait.DropTypeCount.size() && r < trait.DropNumRange.size(); ++r)
        if (trait.DropTypeCount[r].size() != trait.DropNumRange[r].size())
            checks.Problem<TbTraitStage>(0, "DropNumRange[" + std::to_string(r) + "]",
                                         "needs one range per rarity of DropTypeCount");
}

}  // namespace Cfg::Battle

OSTRAND_CONFIG_TABLE_BUILD_CODE(Battle, TbTraitStage)
