#pragma once

#include <any>

#include "liveops/DataMgrAssignmentDaily.h"
#include "liveops/FamilyRef.h"
#include "liveops/TaskUnlocks.h"
#include "platform/EventBus.h"
#include "platform/SingletonRegistry.h"

namespace Ostrand::Game
{

// The daily tasks' listener: counts battle, summon and ad events into today's counters while daily
// tasks are unlocked, then refreshes the badge and announces the change.
class AssignmentDailyMgr : public Platform::ServiceSingleton<AssignmentDailyMgr>
{
public:
    void OnCreate(const std::any& createParam) override;
    void OnDestroy() override;

    Platform::ListenerGroup eventGroup;

private:
    template <class Count>
    void Handle(Count&& count);

    FamilyRef<DataMgrAssignmentDaily> m_Daily;
    TaskUnlocks m_Unlocks;
};

}  // namespace Ostrand::Game
