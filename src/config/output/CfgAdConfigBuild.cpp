#include "config/output/CfgAdConfig.h"

#include "config/TableChecks.h"
#include "config/TableCompiler.h"

namespace Cfg::Output
{

void TbAdConfig::Check(TableChecks& checks)
{
    if (!checks.FullSet())
        return;
    const auto& rows = checks.Rows<TbAdConfig>();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].AdRewards.empty())
            checks.Problem<TbAdConfig>(i, "AdRewards", "an ad configuration needs at least one reward step");
}

}  // namespace Cfg::Output

OSTRAND_CONFIG_TABLE_BUILD_CODE(Output, TbAdConfig)
