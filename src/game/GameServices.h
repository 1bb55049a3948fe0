#pragma once

#include "game/DataMgr.h"
#include "sdk/AdjustEventHelp.h"
#include "net/NetMgr.h"

namespace Ostrand::Game
{

// How the game's service singletons reach the outside world: made from the start-up component's
// services and settings when the game state machine creates them.
namespace GameServices
{

DataMgr::Setup DataSetup();
// The game server is the start-up setting when given, else the common settings' official address.
NetMgr::Setup NetSetup();
// Attribution tokens from the attribution table.
AdjustEventHelp::Options AdjustSetup();

}  // namespace GameServices

}  // namespace Ostrand::Game
