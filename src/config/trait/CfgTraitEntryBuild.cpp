/*
 * Checks the trait entry rows when the tables are built and reports each broken rule as a problem.
 * Row 0 is judged as the quality draw, and the other rows are then judged against the qualities it
 * can yield.
 */
#include "config/trait/CfgTraitEntry.h"

#include "config/TableChecks.h"
#include "config/TableCompiler.h"

#include <algorithm>
#include <limits>

namespace Cfg::Trait
{

void TbTraitEntry::Check(TableChecks& checks)
{
    const auto& rows = checks.Rows<TbTraitEntry>();
    if (checks.FullSet() && rows.size() < 2)
        checks.Problem<TbTraitEntry>("needs the quality-draw row and at least one entry");
    // Without this return, a partial set with no rows would read rows[0] below.
    if (rows.empty())
        return;
    const CfgTraitEntry& draw = rows[0];
    if (draw.Id != 0)
        checks.Problem<TbTraitEntry>(0, "Id", "the first row is the quality-draw row and has Id 0");
    // The draw walks the weights as 32-bit numbers.
    BigInteger total;
    for (std::size_t q = 0; q < draw.Addition.size(); ++q)
    {
        if (draw.Addition[q] < 0)
            checks.Problem<TbTraitEntry>(0, "Addition[" + std::to_string(q) + "]", "a negative weight");
        total += draw.Addition[q];
    }
    // The sum is a BigInteger, so it cannot wrap before this comparison. Weights 700, 250 and 50
    // give 1000 and pass; all zeros fail.
    if (total < 1 || total > std::numeric_limits<std::int32_t>::max())
        checks.Problem<TbTraitEntry>(0, "Addition", "the weights must add up to 1 .. 2147483647");

    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        const CfgTraitEntry& entry = rows[i];
        if (entry.Addition.size() != entry.Quality.size())
            checks.Problem<TbTraitEntry>(i, "Addition", "needs one value per entry of Quality");
        // Row 0 would only be compared with itself.
        if (i == 0)
            continue;
        for (Quality q : draw.Quality)
            if (std::find(entry.Quality.begin(), entry.Quality.end(), q) == entry.Quality.end())
                checks.Problem<TbTraitEntry>(i, "Quality",
                                             "lacks " + EnumToString(q) + ", which a draw can yield");
    }
}

}  // namespace Cfg::Trait

OSTRAND_CONFIG_TABLE_BUILD_CODE(Trait, TbTraitEntry)
