/*
 * Checks each mastery row against what the page can draw and reports every breach to the
 * TableChecks it is given; the table itself is left unchanged.
 */
#include "config/mastery/CfgMastery.h"

#include "config/TableChecks.h"
#include "config/TableCompiler.h"

namespace Cfg::Mastery
{

void TbMastery::Check(TableChecks& checks)
{
    const auto& rows = checks.Rows<TbMastery>();
    // The mastery page has thirty node cells a tree and three lines a node.
    int common = 0, promotion = 0;
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        checks.RowsExist<TbMastery, TbMastery>(i, "FrontIds", rows[i].FrontIds);
        if (rows[i].FrontIds.size() > 3)
        {
            checks.Problem<TbMastery>(i, "FrontIds", "more than three front nodes; a node draws three lines");
        }
        // Comparing with exactly 31 after the increment reports a tree once: with 33 nodes, the
        // 31st row gets the problem and the last two stay silent.
        if (++(rows[i].IsPromotion ? promotion : common) == 31)
        {
            checks.Problem<TbMastery>(i, "IsPromotion", "a 31st node of its tree; the page shows thirty");
        }
    }
}

}  // namespace Cfg::Mastery

OSTRAND_CONFIG_TABLE_BUILD_CODE(Mastery, TbMastery)
