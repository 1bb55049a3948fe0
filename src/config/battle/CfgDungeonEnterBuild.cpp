#include "config/battle/CfgDungeonEnter.h"

#include "config/TableChecks.h"
#include "config/TableCompiler.h"
#include "config/battle/DungeonLevels.h"
#include "config/global/CfgProps.h"

namespace Cfg::Battle
{

void TbDungeonEnter::Check(TableChecks& checks)
{
    const auto& rows = checks.Rows<TbDungeonEnter>();
    // The dungeon list has four cells.
    if (rows.size() > 4)
        checks.Problem<TbDungeonEnter>("has " + std::to_string(rows.size()) + " rows; the dungeon list shows at most 4");
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        checks.RowExists<Global::TbProps, TbDungeonEnter>(i, "KeyPropsId", rows[i].KeyPropsId);
        checks.RowExists(TableKey, i, "DoubleRewardsAdId", "Output.TbAdConfig", rows[i].DoubleRewardsAdId);
        // The levelled dungeons advance up to their top level.
        if (checks.FullSet() && rows[i].Type != StageType::Trait && DungeonTopLevel(checks, rows[i].Type) < 1)
            checks.Problem<TbDungeonEnter>(i, "Type",
                                           "TbCommon.DungeonMaxLevel needs a top level of 1 or more for " +
                                               EnumToString(rows[i].Type));
    }
    // Each dungeon is entered with its own row; the main stage has none.
    checks.RowForEveryValue<TbDungeonEnter>(&CfgDungeonEnter::Type, "dungeon", StageType::Main);
}

}  // namespace Cfg::Battle

OSTRAND_CONFIG_TABLE_BUILD_CODE(Battle, TbDungeonEnter)
