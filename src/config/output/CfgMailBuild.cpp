/*
 * Judges every mail row on its own: the weekday it is sent on and the time it is kept, so one row
 * can raise two problems. No other table is read, and the checks run without asking for the full
 * set.
 */
#include "config/output/CfgMail.h"

#include "config/TableChecks.h"
#include "config/TableCompiler.h"

namespace Cfg::Output
{

void TbMail::Check(TableChecks& checks)
{
    const auto& rows = checks.Rows<TbMail>();
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        const auto& row = rows[i];
        // A weekday outside Monday 1 to Sunday 7 would never be posted.
        if (row.SendType < 0 || row.SendType > 7)
            checks.Problem<TbMail>(i, "SendType", "SendType must be 0 (every day) or a weekday 1 to 7, found " +
                                                     std::to_string(row.SendType));
        if (row.SaveTime < 0)
            checks.Problem<TbMail>(i, "SaveTime", "SaveTime must not be negative, found " +
                                                     std::to_string(row.SaveTime));
    }
}

}  // namespace Cfg::Output

OSTRAND_CONFIG_TABLE_BUILD_CODE(Output, TbMail)
