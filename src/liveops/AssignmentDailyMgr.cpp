/*
 * Each event handler wraps its counting step in a small callback and hands it to Handle, which
 * decides whether the callback runs at all. The amount is 1 except for shop experience, and the
 * handlers themselves keep nothing between events. OnCreate subscribes them and OnDestroy drops
 * them all together.
 */
#include "liveops/AssignmentDailyMgr.h"

#include "core/events/BattleEvents.h"
#include "core/events/GrowthEvents.h"
#include "core/events/GuideTaskEvents.h"
#include "core/events/ShopEvents.h"
#include "core/unlock/SystemUnLockMgr.h"

namespace Ostrand::Game
{

using Cfg::TaskActionType;

void AssignmentDailyMgr::OnCreate(const std::any&)
{
    eventGroup.Add<Battle::StagePassedEvent>(
        [this](Battle::StagePassedEvent& e)
        {
            // Every pass, the main stage's too, under its stage type.
            Handle([&](DataMgrAssignmentDaily& daily)
                   { daily.AddAssignmentDaily(TaskActionType::Dungeon, e.StageType, 1); });
        });
    eventGroup.Add<Battle::StageEnemyDead>(
        [this](Battle::StageEnemyDead& e)
        {
            Handle(
                [&](DataMgrAssignmentDaily& daily)
                {
                    // The stage type is tested inside the callback, so a kill in another stage
                    // type adds nothing but still refreshes the badge and sends the change event.
                    if (e.StageType == Cfg::StageType::Main)
                    {
                        daily.AddAssignmentDaily(TaskActionType::Enemy, 1);
                    }
                });
        });
    eventGroup.Add<ShopExpUpdateEvent>(
        [this](ShopExpUpdateEvent& e)
        {
            // Counts the experience gained, not the number of events: a DeltaExp of 10 adds 10,
            // whatever was summoned.
            Handle([&](DataMgrAssignmentDaily& daily)
                   { daily.AddAssignmentDaily(TaskActionType::ShopGet, e.DeltaExp); });
        });
    eventGroup.Add<AdRewardEvent>(
        [this](AdRewardEvent&)
        { Handle([](DataMgrAssignmentDaily& daily) { daily.AddAssignmentDaily(TaskActionType::SeeAd, 1); }); });
    eventGroup.Add<AssignmentDailyReceiveEvent>(
        [this](AssignmentDailyReceiveEvent&)
        { Handle([](DataMgrAssignmentDaily& daily) { daily.AddAssignmentDaily(TaskActionType::DayTask, 1); }); });
    eventGroup.Add<Battle::StageWaveClearEvent>(
        [this](Battle::StageWaveClearEvent& e)
        {
            Handle(
                [&](DataMgrAssignmentDaily& daily)
                {
                    if (e.StageType == Cfg::StageType::Main)
                    {
                        daily.AddAssignmentDaily(TaskActionType::EnemyWave, 1);
                    }
                });
        });
    eventGroup.Add<ReSearchUpgradeEvent>([this](ReSearchUpgradeEvent&)
                                         { Handle([](DataMgrAssignmentDaily&) {}); });
}

void AssignmentDailyMgr::OnDestroy()
{
    eventGroup.RemoveAll();
}

template <class Count>
void AssignmentDailyMgr::Handle(Count&& count)
{
    DataMgrAssignmentDaily* daily = m_Daily.WithRecord();
    // The record is tested first, so the lock is asked about only when there is something to count
    // into. A dropped event is not made up for after unlocking.
    if (!daily || m_Unlocks.IsLocked(Cfg::SystemUnLockType::DailyQuest))
    {
        return;
    }
    // The count comes before the badge and the change event, so both follow the new numbers.
    count(*daily);
    daily->RefAssignmentDailyRedPoint();
    AssignmentDailyChange::SendEventMessage();
}

}  // namespace Ostrand::Game
