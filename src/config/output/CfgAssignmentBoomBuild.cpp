/*
 * Compares the lengths of the three step lists in each bomb task row of a full table set.
 */
#include "config/output/CfgAssignmentBoom.h"

#include "config/TableChecks.h"
#include "config/TableCompiler.h"

namespace Cfg::Output
{

void TbAssignmentBoom::Check(TableChecks& checks)
{
    if (!checks.FullSet())
        return;
    const auto& rows = checks.Rows<TbAssignmentBoom>();
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        const auto& row = rows[i];
        // Rewards sets the count that the other two must match. Lists of 3 stages, 3 rewards and 2
        // icons give one problem, filed under TaskStageId and reading 3, 3 and 2.
        const std::size_t steps = row.Rewards.size();
        if (row.TaskStageId.size() != steps || row.IconPath.size() != steps)
            checks.Problem<TbAssignmentBoom>(
                i, "TaskStageId",
                "TaskStageId, Rewards and IconPath need one entry per step, found " +
                    std::to_string(row.TaskStageId.size()) + ", " + std::to_string(steps) + " and " +
                    std::to_string(row.IconPath.size()));
    }
}

}  // namespace Cfg::Output

OSTRAND_CONFIG_TABLE_BUILD_CODE(Output, TbAssignmentBoom)
