#include "config/battle/CfgDungeonEnter.h"

#include "config/TableChecks.h"
#include "config/TableCompiler.h"
#include "config/global/CfgProps.h"

namespace Cfg::Battle
{

void TbDungeonEnter::Check(TableChecks& checks)
{
    const auto& rows = checks.Rows<TbDungeonEnter>();
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        checks.RowExists<Global::TbProps, TbDungeonEnter>(i, "KeyPropsId", rows[i].KeyPropsId);
        checks.RowExists(TableKey, i, "DoubleRewardsAdId", "Output.TbAdConfig", rows[i].DoubleRewardsAdId);
    }
}

}  // namespace Cfg::Battle

OSTRAND_CONFIG_TABLE_BUILD_CODE(Battle, TbDungeonEnter)
