#pragma once

#include "platform/EventBus.h"

namespace Ostrand::Game
{

// Tells the battle to run (true) or to pause (false).
struct BattleRunSwitchEvent
{
    bool Run = false;

    static void SendEventMessage(bool run)
    {
        BattleRunSwitchEvent message;
        message.Run = run;
        Platform::EventBus::Current().Send(message);
    }
};

// Switches the battle camera's shake on or off.
struct CameraPunchSwitchEvent
{
    bool Open = false;

    static void SendEventMessage(bool open)
    {
        CameraPunchSwitchEvent message;
        message.Open = open;
        Platform::EventBus::Current().Send(message);
    }
};

}  // namespace Ostrand::Game
