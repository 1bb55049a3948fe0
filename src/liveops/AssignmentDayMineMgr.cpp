/*
 * Six mine events each map to one task action and an amount, and all pass through Count, which
 * holds the single test for record and unlock. An event that arrives while that test fails is
 * dropped, not kept for later.
 */
#include "liveops/AssignmentDayMineMgr.h"

#include "core/events/MineEvents.h"
#include "core/unlock/SystemUnLockMgr.h"

namespace Ostrand::Game
{

using Cfg::TaskActionType;

void AssignmentDayMineMgr::OnCreate(const std::any&)
{
    eventGroup.Add<MineBoomEvent>([this](MineBoomEvent&) { Count(TaskActionType::UseBombStart, 1); });
    eventGroup.Add<MineDrillEvent>([this](MineDrillEvent&) { Count(TaskActionType::UseDrillStart, 1); });
    eventGroup.Add<MinePickaxeEvent>([this](MinePickaxeEvent&) { Count(TaskActionType::UsePickaxeStart, 1); });
    // The amount is the event's Row, so a Row of 3 adds 3 where the other events add 1.
    eventGroup.Add<MineDepthAddEvent>([this](MineDepthAddEvent& e) { Count(TaskActionType::MineDepthStart, e.Row); });
    eventGroup.Add<MineTaskRecEvent>([this](MineTaskRecEvent&) { Count(TaskActionType::MineTaskStart, 1); });
    eventGroup.Add<MineGetCrystalEvent>([this](MineGetCrystalEvent&) { Count(TaskActionType::GetCrystalStart, 1); });
}

void AssignmentDayMineMgr::OnDestroy()
{
    eventGroup.RemoveAll();
}

void AssignmentDayMineMgr::Count(TaskActionType taskActionType, int num)
{
    DataMgrAssignmentMineDaily* mineDaily = m_MineDaily.WithRecord();
    const SystemUnLockMgr* unlocks = SystemUnLockMgr::Instance();
    // A missing unlock manager is treated like a locked mine: nothing is counted or announced.
    if (!mineDaily || !unlocks || unlocks->CheckSystemIsLocked(Cfg::SystemUnLockType::Mine))
    {
        return;
    }
    mineDaily->AddAssignmentMineDaily(taskActionType, num);
    AssignmentMineDailyChange::SendEventMessage();
    mineDaily->RefAssignmentMineDailyRedPoint();
}

}  // namespace Ostrand::Game
