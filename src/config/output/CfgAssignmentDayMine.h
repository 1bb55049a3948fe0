#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"
#include "config/enums/StageType.h"
#include "config/enums/SystemUnLockType.h"
#include "config/enums/TaskActionType.h"
#include "config/output/DailySaveTaskId.h"
#include "config/shared/Drops.h"

#include <optional>

namespace Cfg::Output
{

// A daily task of the mine. ReceiveType 2 needs the VIP card.
struct CfgAssignmentDayMine : ConfigRecord<CfgAssignmentDayMine, "Output.CfgAssignmentDayMine">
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

    // The key of the row's daily progress in the player record, shared by every row of its action
    // type; dungeon rows count per dungeon.
    int GetSaveTaskId() const { return DailySaveTaskId(TaskActionType, StageType); }
};

struct TbAssignmentDayMine final : MapTable<TbAssignmentDayMine, CfgAssignmentDayMine,
                                            &CfgAssignmentDayMine::Id, "Output.TbAssignmentDayMine">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Output
