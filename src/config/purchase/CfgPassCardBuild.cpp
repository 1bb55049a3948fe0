/*
 * Checks the pass-card rows once the full set is there: the rewards against the props table, the
 * prices, the last level against the common table, and finally the numbering that lets a level be
 * found by its list position.
 */
#include "config/purchase/CfgPassCard.h"

#include "config/TableChecks.h"
#include "config/TableCompiler.h"
#include "config/global/CfgCommon.h"
#include "config/global/CfgProps.h"

namespace Cfg::Purchase
{

void TbPassCard::Check(TableChecks& checks)
{
    if (!checks.FullSet())
        return;
    const auto& rows = checks.Rows<TbPassCard>();
    // Both tracks grant their props when claimed.
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        checks.RowExists<Global::TbProps, TbPassCard>(i, "HighReward.DropsId", rows[i].HighReward.DropsId);
        checks.RowExists<Global::TbProps, TbPassCard>(i, "NoneReward.DropsId", rows[i].NoneReward.DropsId);
    }
    // A level's price, and past the top a chest's: nothing is free.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].Exp <= 0)
            checks.Problem<TbPassCard>(i, "Exp", "a pass level or extra chest needs a positive price");
    // Past the shown top only the last row, the extra chest, may lie.
    const auto& common = checks.Rows<Global::TbCommon>();
    // With PassCardMaxLv 50 a last row at level 51 passes as the extra chest, and 52 is reported.
    // The empty tests come first because [0] and back() need a row.
    if (!common.empty() && !rows.empty() && common[0].PassCardMaxLv + 1 < rows.back().Level)
        checks.Problem<TbPassCard>(rows.size() - 1, "Level",
                                   "the pass's top level " + std::to_string(common[0].PassCardMaxLv) +
                                       " leaves more than the extra-chest row past it");
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].Level != static_cast<std::int32_t>(i) + 1)
        {
            // Only the first gap is reported: with levels 1, 2, 4, 5 the third row expects 3 and
            // finds 4, and the row after it would only repeat the same shift.
            checks.Problem<TbPassCard>(i, "Level",
                                       "pass-card levels run from 1 without gaps in row order: expected " +
                                           std::to_string(i + 1) + ", found " +
                                           std::to_string(rows[i].Level));
            return;
        }
}

}  // namespace Cfg::Purchase

OSTRAND_CONFIG_TABLE_BUILD_CODE(Purchase, TbPassCard)
