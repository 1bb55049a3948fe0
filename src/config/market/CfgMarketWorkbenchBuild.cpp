#include "config/market/CfgMarketWorkbench.h"

#include "config/TableChecks.h"
#include "config/TableCompiler.h"

#include <set>

namespace Cfg::Market
{

void TbMarketWorkbench::Check(TableChecks& checks)
{
    const auto& rows = checks.Rows<TbMarketWorkbench>();
    std::set<std::int32_t> types;
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        const auto& row = rows[i];
        types.insert(row.Type);
        const std::size_t levels = row.UpgradeCost.size();
        if (levels == 0)
            checks.Problem<TbMarketWorkbench>(i, "UpgradeCost", "a workbench needs at least one level");
        // The upgrade frame's stars and bar read the star levels.
        if (row.StarLevel.empty())
            checks.Problem<TbMarketWorkbench>(i, "StarLevel", "needs at least one star level");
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
        // Orders name the unlocked types 0 .. n - 1, so workbenches must unlock in type order: the
        // first needs nothing before it, every later one its predecessor built.
        if (row.Type == 0 && row.UnlockFrontLevel > 0)
            checks.Problem<TbMarketWorkbench>(i, "UnlockFrontLevel",
                                              "the first workbench cannot wait for a level of the one before it");
        if (row.Type != 0 && row.UnlockFrontLevel < 1)
            checks.Problem<TbMarketWorkbench>(i, "UnlockFrontLevel",
                                              "must be 1 or more, so workbenches unlock in type order");
        // Site states are bits of an int.
        for (std::int32_t sites : row.SiteCount)
            if (sites < 0 || sites > 31)
            {
                checks.Problem<TbMarketWorkbench>(i, "SiteCount", "a level has between 0 and 31 sites");
                break;
            }
        for (std::int32_t time : row.CreateTime)
            if (time < 0)
            {
                checks.Problem<TbMarketWorkbench>(i, "CreateTime", "making times are 0 or more");
                break;
            }
    }
    if (!checks.FullSet())
        return;
    // The market scene has four workbenches and reads the rows of types 0 to 3.
    for (std::int32_t expected = 0; expected < 4; ++expected)
        if (!types.contains(expected))
            checks.Problem<TbMarketWorkbench>("the market needs the workbench types 0 to 3; " +
                                              std::to_string(expected) + " is missing");
    for (std::int32_t type : types)
        if (type < 0 || type > 3)
            checks.Problem<TbMarketWorkbench>("the market has the workbench types 0 to 3 only, not " +
                                              std::to_string(type));
}

}  // namespace Cfg::Market

OSTRAND_CONFIG_TABLE_BUILD_CODE(Market, TbMarketWorkbench)
