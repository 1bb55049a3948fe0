#include "config/market/CfgMarketWorkbench.h"

#include "config/TableChecks.h"
#include "config/TableCompiler.h"

#include <set>

namespace Cfg::Market
{

void TbMarketWorkbench::Check(TableChecks& checks)
{
    if (!checks.FullSet())
        return;
    const auto& rows = checks.Rows<TbMarketWorkbench>();
    std::set<std::int32_t> types;
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        const auto& row = rows[i];
        types.insert(row.Type);
        const std::size_t levels = row.UpgradeCost.size();
        if (levels == 0)
            checks.Problem<TbMarketWorkbench>(i, "UpgradeCost", "a workbench needs at least one level");
        auto cover = [&](const char* field, std::size_t size)
        {
            if (size < levels)
                checks.Problem<TbMarketWorkbench>(
                    i, field,
                    "has " + std::to_string(size) + " entries for " + std::to_string(levels) + " levels");
        };
        cover("SiteCount", row.SiteCount.size());
        cover("CreateTime", row.CreateTime.size());
        cover("Price", row.Price.size());
    }
    for (std::int32_t expected = 0; expected < static_cast<std::int32_t>(types.size()); ++expected)
        if (!types.contains(expected))
        {
            checks.Problem<TbMarketWorkbench>("workbench types must run from 0 without gaps; " +
                                              std::to_string(expected) + " is missing");
            break;
        }
}

}  // namespace Cfg::Market

OSTRAND_CONFIG_TABLE_BUILD_CODE(Market, TbMarketWorkbench)
