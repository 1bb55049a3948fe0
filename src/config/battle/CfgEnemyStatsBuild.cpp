#include "config/battle/CfgEnemyStats.h"

#include "config/TableChecks.h"
#include "config/TableCompiler.h"

namespace Cfg::Battle
{

void TbEnemyStats::Check(TableChecks& checks)
{
    const auto& rows = checks.Rows<TbEnemyStats>();
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        // An enemy without HP dies before it is hit, and the boss bars divide by it (a row that sets
        // stats at all).
        bool positiveHp = false;
        for (const StatsValue& entry : rows[i].Stats)
            if (entry.Type == StatsType::HP && entry.Value > 0)
                positiveHp = true;
        if (!rows[i].Stats.empty() && !positiveHp)
            checks.Problem<TbEnemyStats>(i, "Stats", "needs a positive HP");
    }
}

}  // namespace Cfg::Battle

OSTRAND_CONFIG_TABLE_BUILD_CODE(Battle, TbEnemyStats)
