#pragma once

#include "core/events/EventMessage.h"
#include "platform/EventBus.h"

namespace Ostrand::Game
{

// Tells the battle to run (true) or to pause (false).
struct BattleRunSwitchEvent : EventMessage<BattleRunSwitchEvent>
{
    bool Run = false;
};

// Switches the battle camera's shake on or off.
struct CameraPunchSwitchEvent : EventMessage<CameraPunchSwitchEvent>
{
    bool Open = false;
};

}  // namespace Ostrand::Game
