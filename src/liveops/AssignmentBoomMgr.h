#pragma once

#include <any>

#include "liveops/DataMgrAssignmentBoom.h"
#include "liveops/FamilyRef.h"
#include "platform/EventBus.h"
#include "platform/SingletonRegistry.h"

namespace Ostrand::Game
{

// The timed bomb task's listener: a passed main stage may make a step claimable, so its badge is
// refreshed.
class AssignmentBoomMgr : public Platform::ServiceSingleton<AssignmentBoomMgr>
{
public:
    void OnCreate(const std::any& createParam) override;
    void OnDestroy() override;

    // Every stage may be fought during the task.
    bool CheckAssignmentBoom(int stageId) const
    {
        (void)stageId;
        return true;
    }

    Platform::ListenerGroup eventGroup;

private:
    FamilyRef<DataMgrAssignmentBoom> m_Boom;
};

}  // namespace Ostrand::Game
