/*
 * Checks over a full set that the price rows leave no gap below a class's highest level, by
 * collecting the (class, level) pairs held and probing them for each class row.
 */
#include "config/relic/CfgRelicEnhance.h"

#include "config/TableChecks.h"
#include "config/TableCompiler.h"
#include "config/relic/CfgRelicClass.h"

#include <set>
#include <utility>

namespace Cfg::Relic
{

void TbRelicEnhance::Check(TableChecks& checks)
{
    if (!checks.FullSet())
        return;
    const auto& rows = checks.Rows<TbRelicEnhance>();
    std::set<std::pair<RelicClass, std::int32_t>> held;
    for (const auto& row : rows)
        held.emplace(row.Class, row.Level);
    // Starts at 2 because a row prices the step from the level before it; a MaxLevel of 1 or less
    // asks for no rows. With MaxLevel 5 and rows for 2, 3 and 5, level 4 is reported.
    for (const auto& relicClass : checks.Rows<TbRelicClass>())
        for (std::int32_t level = 2; level <= relicClass.MaxLevel; ++level)
            if (!held.contains({relicClass.Class, level}))
            {
                // The first gap of a class is enough; a corrupt MaxLevel must not list millions.
                checks.Problem<TbRelicEnhance>("no row (" + EnumToString(relicClass.Class) + ", " +
                                               std::to_string(level) + "): the class rises to level " +
                                               std::to_string(relicClass.MaxLevel));
                break;
            }
}

}  // namespace Cfg::Relic

OSTRAND_CONFIG_TABLE_BUILD_CODE(Relic, TbRelicEnhance)
