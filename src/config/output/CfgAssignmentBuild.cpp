#include "config/output/CfgAssignment.h"

#include <algorithm>

#include "config/TableCompiler.h"
#include "config/global/CfgCommon.h"
#include "config/output/TaskChecks.h"

namespace Cfg::Output
{

void TbAssignment::Check(TableChecks& checks)
{
    const auto& rows = checks.Rows<TbAssignment>();
    if (rows.empty())
    {
        if (checks.FullSet())
            checks.Problem<TbAssignment>("a new player starts the main chain at row 1: no rows");
        return;
    }
    // A new player starts at row 1 and each claim moves on by one id.
    TaskChecks::ConsecutiveIds<TbAssignment>(checks, 1);
    const auto& commons = checks.Rows<Global::TbCommon>();
    const std::vector<TaskActionType> none;
    const std::vector<TaskActionType>& jumps = commons.size() == 1 ? commons[0].JumpTaskActionTypes : none;
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        const CfgAssignment& row = rows[i];
        // Rows of a jump type are passed over by the claim before them; only the first row is
        // ever current without one.
        if (i > 0 && std::find(jumps.begin(), jumps.end(), row.TaskActionType) != jumps.end())
            continue;
        if (!TaskKinds::IsMainChainType(row.TaskActionType))
        {
            checks.Problem<TbAssignment>(i, "TaskActionType",
                                         "the main chain does not handle " + EnumToString(row.TaskActionType) +
                                             " rows");
            continue;
        }
        const std::string fault = TaskChecks::NeverCompletes(
            row.TaskActionType,
            TaskKinds::SecondType(row.TaskActionType, row.EquipmentType, row.StatsType, row.PropsType, row.StageType));
        if (!fault.empty())
            checks.Problem<TbAssignment>(i, "TaskActionType",
                                         fault + ": the chain would stop here (list the type in "
                                                 "TbCommon.JumpTaskActionTypes to pass over it)");
    }
}

}  // namespace Cfg::Output

OSTRAND_CONFIG_TABLE_BUILD_CODE(Output, TbAssignment)
