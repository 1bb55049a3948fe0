#pragma once

#include <any>

#include "liveops/DataMgrAssignmentMineDaily.h"
#include "liveops/FamilyRef.h"
#include "platform/EventBus.h"
#include "platform/SingletonRegistry.h"

namespace Ostrand::Game
{

// The mine daily tasks' listener: counts the mine's tool, depth, crystal and claim events into
// today's counters while the mine is unlocked, then announces the change and refreshes the badge.
class AssignmentDayMineMgr : public Platform::ServiceSingleton<AssignmentDayMineMgr>
{
public:
    void OnCreate(const std::any& createParam) override;
    void OnDestroy() override;

    Platform::ListenerGroup eventGroup;

private:
    void Count(Cfg::TaskActionType taskActionType, int num);

    FamilyRef<DataMgrAssignmentMineDaily> m_MineDaily;
};

}  // namespace Ostrand::Game
