#pragma once

#include "config/enums/StageType.h"
#include "config/enums/TaskActionType.h"

namespace Cfg
{

struct TaskActionTypeExt
{
    // The id under which the progress of a task action is counted: per stage type as
    // type * 100 + 100 + stageType (Dungeon with Gem is 501), else the type's own number.
    static constexpr int GetSaveTaskId(TaskActionType type, StageType stageType)
    {
        return static_cast<int>(type) * 100 + 100 + static_cast<int>(stageType);
    }
    static constexpr int GetSaveTaskId(TaskActionType type) { return static_cast<int>(type); }
};

}  // namespace Cfg
