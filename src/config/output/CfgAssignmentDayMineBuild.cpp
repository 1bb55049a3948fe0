/*
 * Reports mine daily task rows whose action type the mine's listener does not count.
 */
#include "config/output/CfgAssignmentDayMine.h"

#include "config/TableChecks.h"
#include "config/TableCompiler.h"
#include "config/output/TaskKinds.h"

namespace Cfg::Output
{

void TbAssignmentDayMine::Check(TableChecks& checks)
{
    const auto& rows = checks.Rows<TbAssignmentDayMine>();
    // The mine has its own predicate, separate from IsDailyCounted, so a type accepted in the
    // daily table still has to pass here.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (!TaskKinds::IsMineDailyCounted(rows[i].TaskActionType))
            checks.Problem<TbAssignmentDayMine>(i, "TaskActionType",
                                                "the mine daily listener never counts " +
                                                    EnumToString(rows[i].TaskActionType));
}

}  // namespace Cfg::Output

OSTRAND_CONFIG_TABLE_BUILD_CODE(Output, TbAssignmentDayMine)
