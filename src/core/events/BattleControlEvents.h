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

// Switches the battle camera's drawing on or off (off while the market scene is shown).
struct BattleCameraSwitchEvent : EventMessage<BattleCameraSwitchEvent>
{
    bool Enable = false;
};

}  // namespace Ostrand::Game
