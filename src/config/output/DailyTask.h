#pragma once

#include "config/ConfigRecord.h"
#include "config/enums/StageType.h"
#include "config/enums/SystemUnLockType.h"
#include "config/enums/TaskActionType.h"
#include "config/enums/TaskActionTypeExt.h"
#include "config/shared/Drops.h"

#include <optional>

namespace Cfg::Output
{

// The fields of a task of a daily list. The main daily list and the mine's list store the same
// fields and count progress the same way; each is its own record type.
template <class Self, FixedString SchemaNameText>
struct DailyTask : ConfigRecord<Self, SchemaNameText>
{
    std::int32_t Id = 0;
    Cfg::TaskActionType TaskActionType{};
    std::optional<SystemUnLockType> Condition;  // listed only while this feature is unlocked
    std::int32_t ReceiveType = 0;  // 0 claim button, 1 after a rewarded ad, 2 with the list's card
    Cfg::StageType StageType{};    // the dungeon of a Dungeon task
    std::int32_t NumRequire = 0;
    std::int32_t Localization = 0;  // text id: {0} progress, {1} target
    Drops Reward;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
        v("TaskActionType", TaskActionType);
        v("Condition", Condition);
        v("ReceiveType", ReceiveType);
        v("StageType", StageType);
        v("NumRequire", NumRequire);
        v("Localization", Localization);
        v("Reward", Reward);
    }

    // The key of the row's daily progress in the player record: one counter per action type, and
    // one per dungeon for Dungeon tasks (500 + the stage type).
    int GetSaveTaskId() const
    {
        return TaskActionType == TaskActionType::Dungeon
                   ? TaskActionTypeExt::GetSaveTaskId(TaskActionType, StageType)
                   : TaskActionTypeExt::GetSaveTaskId(TaskActionType);
    }
};

}  // namespace Cfg::Output
