#pragma once

#include <any>
#include <array>
#include <vector>

#include "config/enums/TaskActionType.h"
#include "config/enums/TaskLimitType.h"
#include "liveops/DataMgrPassCard.h"
#include "liveops/FamilyRef.h"
#include "liveops/TaskUnlocks.h"
#include "platform/EventBus.h"
#include "platform/SingletonRegistry.h"
#include "platform/Timer.h"

namespace Cfg::Purchase
{
struct CfgPassCardQuest;
}

namespace Ostrand::Game
{

// The pass card's quests: draws them when the season starts, replaces expired ones at the earliest
// expiry through one delayed call, and counts game events into the drawn quests' progress.
class PassCardMgr : public Platform::ServiceSingleton<PassCardMgr>
{
public:
    void OnCreate(const std::any& createParam) override;
    void OnDestroy() override;

    // Starts a season when no quest is held, replaces expired quests and schedules the next check.
    void InitQuest();
    // Draws up to `count` quests of the limit type not held yet, in a shuffled order.
    void GenTask(Cfg::TaskLimitType taskLimitType, int count);
    // Drops the expired quests, claimed or not, and draws as many of each limit type again.
    void CheckExpireQuest();
    // The soonest expiry of a held quest, 0 when none expires.
    int GetMinExpireTime() const;

    bool IsGenerating() const { return m_Generating; }

    Platform::ListenerGroup eventGroup;

private:
    using QuestTest = bool (*)(const Cfg::Purchase::CfgPassCardQuest&, const void*);

    // Adds `amount` to every unclaimed held quest of the action type that `test` accepts.
    // `delayedSave` for the counts of every kill, which ride on the delayed save.
    bool Count(Cfg::TaskActionType type, int amount, QuestTest test = nullptr, const void* arg = nullptr,
               bool delayedSave = false);
    template <class Counting>
    void Handle(Counting&& counting);
    void GroupRows();

    std::array<std::vector<const Cfg::Purchase::CfgPassCardQuest*>, 3> m_RowsByLimit;
    std::vector<int> m_Expired;
    std::vector<int> m_Hits;  // kept, so a kill allocates nothing
    bool m_Generating = false;
    Platform::DelayedCallHandle m_Pending;
    mutable FamilyRef<DataMgrPassCard> m_Pass;
    TaskUnlocks m_Unlocks;
};

}  // namespace Ostrand::Game
