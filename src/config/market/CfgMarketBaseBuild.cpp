#include "config/market/CfgMarketBase.h"

#include "config/TableChecks.h"
#include "config/TableCompiler.h"

namespace Cfg::Market
{

void TbMarketBase::Check(TableChecks& checks)
{
    if (!checks.FullSet())
        return;
    const auto& rows = checks.Rows<TbMarketBase>();
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        if (rows[i].FixedShopItems.empty())
            checks.Problem<TbMarketBase>(i, "FixedShopItems", "the market shop needs at least one offer set");
        if (rows[i].RefreshShopCost.empty())
            checks.Problem<TbMarketBase>(i, "RefreshShopCost", "needs at least one price");
    }
}

}  // namespace Cfg::Market

OSTRAND_CONFIG_TABLE_BUILD_CODE(Market, TbMarketBase)
