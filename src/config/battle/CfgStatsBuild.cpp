#include "config/battle/CfgStats.h"

#include "config/TableChecks.h"
#include "config/TableCompiler.h"

namespace Cfg::Battle
{

void TbStats::Check(TableChecks& checks)
{
    // The hero's rules, the enhancement screen and the relics look every stat up.
    checks.RowForEveryValue<TbStats>(&CfgStats::StatsType, "stat");
}

}  // namespace Cfg::Battle

OSTRAND_CONFIG_TABLE_BUILD_CODE(Battle, TbStats)
