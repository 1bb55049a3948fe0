#pragma once

#include "config/enums/TaskActionTypeExt.h"

namespace Cfg::Output
{

// The key under which the player record counts the progress of a daily task: one counter per
// action type, and one per dungeon for Dungeon tasks (500 + the stage type).
constexpr int DailySaveTaskId(TaskActionType type, StageType stageType)
{
    return type == TaskActionType::Dungeon ? TaskActionTypeExt::GetSaveTaskId(type, stageType)
                                           : TaskActionTypeExt::GetSaveTaskId(type);
}

}  // namespace Cfg::Output
