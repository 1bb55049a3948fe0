/*
 * Checks what the walk in GetExpAndLv relies on: no level needs a negative number of ads, and the
 * first level of Exp 0 is the last row.
 */
#include "config/global/CfgAdVip.h"

#include "config/TableChecks.h"
#include "config/TableCompiler.h"

#include <algorithm>

namespace Cfg::Global
{

void TbAdVip::Check(TableChecks& checks)
{
    const auto& rows = checks.Rows<TbAdVip>();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].Exp < 0)
            checks.Problem<TbAdVip>(i, "Exp", "a level needs 0 or more ads");
    // The walk stops at the first level of Exp 0.
    auto top = std::find_if(rows.begin(), rows.end(), [](const CfgAdVip& row) { return row.Exp == 0; });
    if (top == rows.end())
    {
        // An empty table is a problem just in a full set, while rows without a top level are one
        // in a partial set too. Exp 10, 0, 20 has its top at index 1 and is reported there
        // instead.
        if (!rows.empty() || checks.FullSet())
            checks.Problem<TbAdVip>("the levels need a top level of Exp 0 at their end");
    }
    else if (top + 1 != rows.end())
        checks.Problem<TbAdVip>(static_cast<std::size_t>(top - rows.begin()), "Exp",
                                "the levels after this top level are never reached");
}

}  // namespace Cfg::Global

OSTRAND_CONFIG_TABLE_BUILD_CODE(Global, TbAdVip)
