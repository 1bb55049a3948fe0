/*
 * Reports daily task rows whose action type TaskKinds::IsDailyCounted rejects, since their count
 * would never move.
 */
#include "config/output/CfgAssignmentDay.h"

#include "config/TableChecks.h"
#include "config/TableCompiler.h"
#include "config/output/TaskKinds.h"

namespace Cfg::Output
{

void TbAssignmentDay::Check(TableChecks& checks)
{
    const auto& rows = checks.Rows<TbAssignmentDay>();
    // Each row is judged by itself, so this needs no full set, and an empty table passes.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (!TaskKinds::IsDailyCounted(rows[i].TaskActionType))
            checks.Problem<TbAssignmentDay>(i, "TaskActionType",
                                            "the daily listener never counts " +
                                                EnumToString(rows[i].TaskActionType));
}

}  // namespace Cfg::Output

OSTRAND_CONFIG_TABLE_BUILD_CODE(Output, TbAssignmentDay)
