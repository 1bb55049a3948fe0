#include "config/output/CfgOfflineReward.h"

#include "config/TableChecks.h"
#include "config/TableCompiler.h"

namespace Cfg::Output
{

void TbOfflineReward::Check(TableChecks& checks)
{
    if (!checks.FullSet())
        return;
    const auto& rows = checks.Rows<TbOfflineReward>();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].GoldCollectTime < 60)
            checks.Problem<TbOfflineReward>(
                i, "GoldCollectTime",
                "must be at least 60 seconds, found " + std::to_string(rows[i].GoldCollectTime));
}

}  // namespace Cfg::Output

OSTRAND_CONFIG_TABLE_BUILD_CODE(Output, TbOfflineReward)
