#pragma once

#include "core/events/EventMessage.h"
#include "platform/EventBus.h"

namespace Ostrand::Battle
{

// Tells the battle to run (true) or to pause (false).
struct BattleRunSwitchEvent : Game::EventMessage<BattleRunSwitchEvent>
{
    bool Running = false;
};

// Switches the battle camera's shake on or off.
struct CameraPunchSwitchEvent : Game::EventMessage<CameraPunchSwitchEvent>
{
    bool Open = false;
};

// Switches the battle camera's drawing on or off (off while the market scene is shown).
struct BattleCameraSwitchEvent : Game::EventMessage<BattleCameraSwitchEvent>
{
    bool Enable = false;
};

}  // namespace Ostrand::Battle

// The senders outside the battle name them from the game's namespace.
namespace Ostrand::Game
{
using Battle::BattleCameraSwitchEvent;
using Battle::BattleRunSwitchEvent;
using Battle::CameraPunchSwitchEvent;
}  // namespace Ostrand::Game
