/*
 * Checks the relic classes in two stages: the length of each list on its own, then the links
 * between classes and relics in both directions. The second stage needs the relic table and runs
 * over a full set.
 */
#include "config/relic/CfgRelicClass.h"

#include "config/TableChecks.h"
#include "config/TableCompiler.h"
#include "config/relic/CfgRelic.h"

#include <set>

namespace Cfg::Relic
{

void TbRelicClass::Check(TableChecks& checks)
{
    const auto& rows = checks.Rows<TbRelicClass>();
    // The class detail and the collection have four relic cells per class.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].Ids.size() > MaxRelics)
            checks.Problem<TbRelicClass>(i, "Ids",
                                         "lists " + std::to_string(rows[i].Ids.size()) + " relics; a class has at most " +
                                             std::to_string(MaxRelics));
    // The length test above comes before this return because it needs no other table, so it covers
    // partial sets too.
    if (!checks.FullSet())
        return;
    const auto& relics = checks.Rows<TbRelic>();
    std::set<std::int32_t> relicIds;
    for (const auto& relic : relics)
        relicIds.insert(relic.Id);
    // Filled during the pass over the rows, so the search for missing classes has to come after
    // that loop.
    std::set<RelicClass> classes;
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        classes.insert(rows[i].Class);
        for (std::size_t k = 0; k < rows[i].Ids.size(); ++k)
            if (!relicIds.contains(rows[i].Ids[k]))
                checks.Problem<TbRelicClass>(
                    i, "Ids[" + std::to_string(k) + "]",
                    "no row " + std::to_string(rows[i].Ids[k]) + " in " + TbRelic::FileName());
    }
    // The problem carries no row index, since the row at fault does not exist. Three relics of one
    // missing class give three problems, each with its relic id.
    for (const auto& relic : relics)
        if (!classes.contains(relic.Class))
            checks.Problem<TbRelicClass>("no row for class " + EnumToString(relic.Class) + " of relic " +
                                         std::to_string(relic.Id));
}

}  // namespace Cfg::Relic

OSTRAND_CONFIG_TABLE_BUILD_CODE(Relic, TbRelicClass)
