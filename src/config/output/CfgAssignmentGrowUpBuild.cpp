#include "config/output/CfgAssignmentGrowUp.h"

#include "config/TableCompiler.h"
#include "config/output/TaskChecks.h"

namespace Cfg::Output
{

void TbAssignmentGrowUp::Check(TableChecks& checks)
{
    const auto& rows = checks.Rows<TbAssignmentGrowUp>();
    if (rows.empty())
        return;
    // Only the row after the largest claimed id may be claimed: a gap would end the chain.
    TaskChecks::ConsecutiveIds<TbAssignmentGrowUp>(checks, rows.front().Id);
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        const CfgAssignmentGrowUp& row = rows[i];
        row.LockCfg.CheckUnlocker(checks, TableKey, i, "LockCfg");
        // Grow-up rows ask the rule with second type 0 whatever their kind.
        const std::string fault = TaskChecks::NeverCompletes(row.TaskActionType, 0);
        if (!fault.empty())
            checks.Problem<TbAssignmentGrowUp>(i, "TaskActionType", fault);
    }
}

}  // namespace Cfg::Output

OSTRAND_CONFIG_TABLE_BUILD_CODE(Output, TbAssignmentGrowUp)
