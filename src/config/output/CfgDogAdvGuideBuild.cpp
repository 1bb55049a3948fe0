/*
 * Counts the distinct chapter names of the chapter gifts and reports those beyond the sixth.
 */
#include "config/output/CfgDogAdvGuide.h"

#include "config/TableChecks.h"
#include "config/TableCompiler.h"

#include <set>

namespace Cfg::Output
{

void TbDogAdvGuide::Check(TableChecks& checks)
{
    constexpr std::size_t MaxChapters = 6;
    std::set<std::int32_t> chapters;
    const auto& rows = checks.Rows<TbDogAdvGuide>();
    // The insert succeeds only for a name not met before, so a seventh chapter of four rows is
    // reported once, on its first row, and an eighth gets its own problem.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (chapters.insert(rows[i].ChapterName).second && chapters.size() > MaxChapters)
            checks.Problem<TbDogAdvGuide>(i, "ChapterName",
                                          "the chapter gifts show at most " + std::to_string(MaxChapters) +
                                              " chapters");
}

}  // namespace Cfg::Output

OSTRAND_CONFIG_TABLE_BUILD_CODE(Output, TbDogAdvGuide)
