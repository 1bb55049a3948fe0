#include "config/output/CfgShopSummon.h"

#include "config/TableChecks.h"
#include "config/TableCompiler.h"

namespace Cfg::Output
{

void TbShopSummon::Check(TableChecks& checks)
{
    if (!checks.FullSet())
        return;
    const auto& rows = checks.Rows<TbShopSummon>();
    const char* message = "the last summon level must be the top level, with Exp 0";
    if (rows.empty())
        checks.Problem<TbShopSummon>(message);
    else if (rows.back().Exp != 0)
        checks.Problem<TbShopSummon>(rows.size() - 1, "Exp", message);
}

}  // namespace Cfg::Output

OSTRAND_CONFIG_TABLE_BUILD_CODE(Output, TbShopSummon)
