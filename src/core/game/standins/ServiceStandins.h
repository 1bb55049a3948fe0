#pragma once

// Stand-ins for the service singletons of later subsystems that the game state machine creates in
// its fixed order. Each has the real name and the calls the start-up states make, and does nothing
// visible.

#include "platform/SingletonRegistry.h"

namespace Ostrand::Game
{

class AssignmentMgr : public Platform::ServiceSingleton<AssignmentMgr>
{
};
class AssignmentDailyMgr : public Platform::ServiceSingleton<AssignmentDailyMgr>
{
};
class AssignmentBoomMgr : public Platform::ServiceSingleton<AssignmentBoomMgr>
{
};
class GoodsMgr : public Platform::ServiceSingleton<GoodsMgr>
{
};
class PassCardMgr : public Platform::ServiceSingleton<PassCardMgr>
{
};
class AssignmentDayMineMgr : public Platform::ServiceSingleton<AssignmentDayMineMgr>
{
};

}  // namespace Ostrand::Game

namespace Ostrand::GameMarket
{

class GameMarketMgr : public Platform::ServiceSingleton<GameMarketMgr>
{
};

}  // namespace Ostrand::GameMarket
