/*
 * Checks that each research gets a cell in the research window, that its prerequisites exist and
 * that its stat is one the research feeds. The window test replays the layout over the whole
 * table, so row order and the Condition lists together decide its result.
 */
#include "config/research/CfgReSearch.h"

#include <algorithm>
#include <vector>

#include "config/TableChecks.h"
#include "config/TableCompiler.h"

namespace Cfg::ReSearch
{

namespace
{

// The stats the research caches feed: ratios lift these, values only the pickaxe count.
bool StatFed(StatsType type, bool isRatio)
{
    if (!isRatio)
    {
        return type == StatsType::PickaxeMax;
    }
    return type == StatsType::ATK || type == StatsType::HP || type == StatsType::ResearchTime ||
           type == StatsType::PickaxeBonus || type == StatsType::OreCubeBonus;
}

// The research window's rows: the first research, then each generation of dependants, up to the
// first empty one (one step a research); a row shows three cells. The researches that get no cell.
std::vector<std::size_t> Unplaced(const std::vector<CfgReSearch>& rows)
{
    // Appends the rows that list id among their prerequisites, in table order. It adds to out
    // without clearing it, so a caller can gather the dependants of several researches in one
    // list.
    auto dependants = [&](int id, std::vector<std::size_t>& out)
    {
        for (std::size_t k = 0; k < rows.size(); ++k)
        {
            if (std::find(rows[k].Condition.begin(), rows[k].Condition.end(), id) != rows[k].Condition.end())
            {
                out.push_back(k);
            }
        }
    };
    std::vector<bool> placed(rows.size(), false);
    // Marks the first three entries of a line; later ones stay unplaced unless another line shows
    // them.
    auto place = [&](const std::vector<std::size_t>& line)
    {
        for (std::size_t j = 0; j < line.size() && j < 3; ++j)
        {
            placed[line[j]] = true;
        }
    };
    std::vector<std::size_t> current, next;
    for (std::size_t c = 0; c < rows.size(); ++c)
    {
        // Until some row has dependants, each pass places its own row and tries the next as a
        // starting point. Once current is filled it stays filled, because an empty generation ends
        // the loop.
        if (current.empty())
        {
            std::vector<std::size_t> direct;
            dependants(rows[c].Id, direct);
            current = direct;
            place({c});
            place(direct);
            continue;
        }
        next.clear();
        // With A, B needing A and C needing B, the first pass places A and B, the second places C,
        // and the third finds nothing and stops. If conditions form a circle, the loop bound of
        // one pass per row ends it.
        for (std::size_t k : current)
        {
            dependants(rows[k].Id, next);
        }
        if (next.empty())
        {
            break;
        }
        // A research with two prerequisites in the current line turns up twice in next. Without
        // this filter it would use two of the three cells and push another research out.
        std::vector<std::size_t> distinct;
        for (std::size_t k : next)
        {
            if (std::find(distinct.begin(), distinct.end(), k) == distinct.end())
            {
                distinct.push_back(k);
            }
        }
        place(distinct);
        // The whole generation is carried on, including entries past the third, so dependants of a
        // research without a cell can still be placed.
        current = std::move(distinct);
    }
    std::vector<std::size_t> missing;
    for (std::size_t k = 0; k < rows.size(); ++k)
    {
        if (!placed[k])
        {
            missing.push_back(k);
        }
    }
    return missing;
}

}  // namespace

void TbReSearch::Check(TableChecks& checks)
{
    const auto& rows = checks.Rows<TbReSearch>();
    // Runs once for the table, since a row's cell depends on the other rows and cannot be judged
    // from the row alone.
    for (std::size_t k : Unplaced(rows))
    {
        checks.Problem<TbReSearch>(k, "Condition",
                                   "the research window gives this research no cell: it is no dependant of the "
                                   "rows above it, or its row holds more than three");
    }
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        checks.RowsExist<TbReSearch, TbReSearch>(i, "Condition", rows[i].Condition);
        if (!StatFed(rows[i].Type, rows[i].IsRatio))
        {
            checks.Problem<TbReSearch>(i, "Type",
                                       rows[i].IsRatio ? "no final stat reads this stat from the research ratios"
                                                       : "no final stat reads this stat from the research values");
        }
    }
}

}  // namespace Cfg::ReSearch

OSTRAND_CONFIG_TABLE_BUILD_CODE(ReSearch, TbReSearch)
