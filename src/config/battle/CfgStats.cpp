#include "config/battle/CfgStats.h"

#include "config/TableChecks.h"

namespace Cfg::Battle
{

void TbStats::Check(TableChecks& checks)
{
    // The hero's rules, the enhancement screen and the relics look every stat up.
    checks.RowForEveryValue<TbStats>(&CfgStats::StatsType, "stat");
}

}  // namespace Cfg::Battle
