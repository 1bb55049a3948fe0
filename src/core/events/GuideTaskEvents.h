#pragma once

#include "config/enums/SystemUnLockType.h"
#include "core/events/EventMessage.h"
#include "platform/EventBus.h"

namespace Ostrand::Game
{

// Events of feature unlocks, tutorial guides and tasks.

// A feature became unlocked.
struct SystemUnLockChange : EventMessage<SystemUnLockChange>
{
    ::Cfg::SystemUnLockType SystemUnLockType{};
};

// A tutorial guide started.
struct GuideStartEvent : EventMessage<GuideStartEvent>
{
    int GuideId = 0;
};

// A tutorial guide finished.
struct GuideOverEvent : EventMessage<GuideOverEvent>
{
    int GuideId = 0;
};

// The action of a guide step began.
struct GuideStepStartEvent : EventMessage<GuideStepStartEvent>
{
    int GuideStepId = 0;
};

// A guide step is done.
struct GuideStepOverEvent : EventMessage<GuideStepOverEvent>
{
    int GuideStepId = 0;
};

// The main task changed.
struct AssignmentChange : EventMessage<AssignmentChange>
{
    int AssignmentId = 0;
    bool IsCompleted = false;
    int Progress = 0;
};

// A main task was claimed.
struct AssignmentComplete : EventMessage<AssignmentComplete>
{
    int AssignmentId = 0;
};

// The task circle finished its animation.
struct AssignmentAnimComplete : EventMessage<AssignmentAnimComplete>
{
};

// A daily task reward was claimed.
struct AssignmentDailyReceiveEvent : EventMessage<AssignmentDailyReceiveEvent>
{
};

// The daily tasks changed.
struct AssignmentDailyChange : EventMessage<AssignmentDailyChange>
{
};

// The timed bomb task starts.
struct AssignmentBoomTaskStartEvent : EventMessage<AssignmentBoomTaskStartEvent>
{
};

}  // namespace Ostrand::Game
