#pragma once

#include "config/enums/SystemUnLockType.h"
#include "platform/EventBus.h"

namespace Ostrand::Game
{

// Events of feature unlocks, tutorial guides and tasks.

// A feature became unlocked.
struct SystemUnLockChange
{
    ::Cfg::SystemUnLockType SystemUnLockType{};

    static void SendEventMessage(::Cfg::SystemUnLockType systemUnLockType)
    {
        SystemUnLockChange message;
        message.SystemUnLockType = systemUnLockType;
        Platform::EventBus::Current().Send(message);
    }
};

// A tutorial guide started.
struct GuideStartEvent
{
    int GuideId = 0;

    static void SendEventMessage(int guideId)
    {
        GuideStartEvent message;
        message.GuideId = guideId;
        Platform::EventBus::Current().Send(message);
    }
};

// A tutorial guide finished.
struct GuideOverEvent
{
    int GuideId = 0;

    static void SendEventMessage(int guideId)
    {
        GuideOverEvent message;
        message.GuideId = guideId;
        Platform::EventBus::Current().Send(message);
    }
};

// The action of a guide step began.
struct GuideStepStartEvent
{
    int GuideStepId = 0;

    static void SendEventMessage(int guideStepId)
    {
        GuideStepStartEvent message;
        message.GuideStepId = guideStepId;
        Platform::EventBus::Current().Send(message);
    }
};

// A guide step is done.
struct GuideStepOverEvent
{
    int GuideStepId = 0;

    static void SendEventMessage(int guideStepId)
    {
        GuideStepOverEvent message;
        message.GuideStepId = guideStepId;
        Platform::EventBus::Current().Send(message);
    }
};

// The main task changed.
struct AssignmentChange
{
    int AssignmentId = 0;
    bool IsCompleted = false;
    int Progress = 0;

    static void SendEventMessage(int assignmentId, bool isCompleted, int progress)
    {
        AssignmentChange message;
        message.AssignmentId = assignmentId;
        message.IsCompleted = isCompleted;
        message.Progress = progress;
        Platform::EventBus::Current().Send(message);
    }
};

// A main task was claimed.
struct AssignmentComplete
{
    int AssignmentId = 0;

    static void SendEventMessage(int assignmentId)
    {
        AssignmentComplete message;
        message.AssignmentId = assignmentId;
        Platform::EventBus::Current().Send(message);
    }
};

// The task circle finished its animation.
struct AssignmentAnimComplete
{
    static void SendEventMessage()
    {
        AssignmentAnimComplete message;
        Platform::EventBus::Current().Send(message);
    }
};

// A daily task reward was claimed.
struct AssignmentDailyReceiveEvent
{
    static void SendEventMessage()
    {
        AssignmentDailyReceiveEvent message;
        Platform::EventBus::Current().Send(message);
    }
};

// The daily tasks changed.
struct AssignmentDailyChange
{
    static void SendEventMessage()
    {
        AssignmentDailyChange message;
        Platform::EventBus::Current().Send(message);
    }
};

// The timed bomb task starts.
struct AssignmentBoomTaskStartEvent
{
    static void SendEventMessage()
    {
        AssignmentBoomTaskStartEvent message;
        Platform::EventBus::Current().Send(message);
    }
};

}  // namespace Ostrand::Game
