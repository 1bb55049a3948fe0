#include "config/battle/CfgStats.h"

#include "config/TableChecks.h"

#include <algorithm>

namespace Cfg::Battle
{

void TbStats::Check(TableChecks& checks)
{
    if (!checks.FullSet())
        return;
    // The hero's rules, the enhancement screen and the relics look every stat up.
    const auto& rows = checks.Rows<TbStats>();
    for (StatsType type : EnumValues<StatsType>)
        if (std::none_of(rows.begin(), rows.end(),
                         [&](const CfgStats& row) { return row.StatsType == type; }))
            checks.Problem<TbStats>("no row for the stat " + EnumToString(type));
}

}  // namespace Cfg::Battle
