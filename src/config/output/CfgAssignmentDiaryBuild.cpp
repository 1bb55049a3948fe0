/*
 * Checks each diary row's lock, its day and whether its task can be completed. The action type
 * decides the last part: the diary's own kinds are tested here against its counters, while other
 * types go to the shared NeverCompletes rule. The run's length comes from the common table.
 */
#include "config/output/CfgAssignmentDiary.h"

#include "config/TableCompiler.h"
#include "config/global/CfgCommon.h"
#include "config/output/TaskChecks.h"

namespace Cfg::Output
{

void TbAssignmentDiary::Check(TableChecks& checks)
{
    const auto& rows = checks.Rows<TbAssignmentDiary>();
    const auto& commons = checks.Rows<Global::TbCommon>();
    // The run's length; unknown in a set without the common table.
    const int days = commons.size() == 1 ? commons[0].ActivityDiaryDay : 0;
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        const CfgAssignmentDiary& row = rows[i];
        row.LockCfg.CheckUnlocker(checks, TableKey, i, "LockCfg");
        // The upper bound applies only when the length is known: in a run of 7 days, day 8 is
        // reported, but with days at 0 it passes. Day 0 is reported either way.
        if (row.Day < 1 || (days > 0 && row.Day > days))
            checks.Problem<TbAssignmentDiary>(i, "Day",
                                              "a diary day runs from 1 to the run's " + std::to_string(days) +
                                                  " days, found " + std::to_string(row.Day));
        const TaskActionType type = row.TaskActionType;
        if (TaskKinds::IsDiaryOwnKind(type))
        {
            // The tests form one else-if chain, so a row gets at most one problem from it, and the
            // qualifier tests run only for types that some event counts.
            if (!TaskKinds::IsDiaryCounted(type))
                checks.Problem<TbAssignmentDiary>(i, "TaskActionType",
                                                  "no event counts the diary's " + EnumToString(type) + " rows");
            else if (type == TaskActionType::ShopGetStart && !TaskKinds::IsSummonProps(row.PropsType))
                checks.Problem<TbAssignmentDiary>(i, "PropsType",
                                                  "ShopGetStart counts summon experience only under Gear, Skill "
                                                  "or Pet, found " +
                                                      EnumToString(row.PropsType));
            else if (type == TaskActionType::WeeklyLogins &&
                     (row.NumRequire < 1 || (days > 0 && row.NumRequire > days)))
                checks.Problem<TbAssignmentDiary>(i, "NumRequire",
                                                  "a WeeklyLogins row names a day of the run, found " +
                                                      std::to_string(row.NumRequire));
            // The diary's own kinds must stop here, or the general rule below would judge them as
            // well.
            continue;
        }
        // SecondType is given all four qualifiers along with the type, and its result narrows the
        // question; the text returned is the problem to report, empty when there is none.
        const std::string fault = TaskChecks::NeverCompletes(
            type, TaskKinds::SecondType(type, row.EquipmentType, row.StatsType, row.PropsType, row.StageType));
        if (!fault.empty())
            checks.Problem<TbAssignmentDiary>(i, "TaskActionType", fault);
    }
}

}  // namespace Cfg::Output

OSTRAND_CONFIG_TABLE_BUILD_CODE(Output, TbAssignmentDiary)
