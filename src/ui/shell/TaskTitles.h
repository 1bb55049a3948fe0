#pragma once

#include <cstdint>
#include <string>

#include "config/enums/EquipmentType.h"
#include "config/enums/PropsType.h"
#include "config/enums/StageType.h"
#include "config/enums/StatsType.h"
#include "config/enums/TaskActionType.h"

namespace Ostrand::UI
{

// What a task title is worded from: the fields every task table (pass quests, diary, grow-up)
// carries under the same names.
struct TaskTitleRow
{
    Cfg::TaskActionType TaskActionType{};
    int64_t NumRequire = 0;
    Cfg::StatsType StatsType{};
    Cfg::PropsType PropsType{};
    Cfg::StageType StageType{};
    Cfg::EquipmentType EquipmentType{};

    template <class Cfg>
    static TaskTitleRow Of(const Cfg& row)
    {
        return {row.TaskActionType, static_cast<int64_t>(row.NumRequire), row.StatsType, row.PropsType,
                row.StageType,      row.EquipmentType};
    }
};

// How the dungeon title fills its slot: the pass quests leave it empty, the diary shows the need.
enum class DungeonTitleArg
{
    Empty,
    Need,
};

// The title of a task by its action type; `progress` is the count shown in "(n/need)" suffixes and
// "{0}/{1}" formats (callers cap it where their screen does). A type without a rule shows its member
// name and logs "未处理 {0}".
std::string TaskTitle(const TaskTitleRow& row, int64_t progress, DungeonTitleArg dungeonArg);

}  // namespace Ostrand::UI
