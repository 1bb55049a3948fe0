#pragma once

// Stand-ins for the service singletons of later subsystems that the game state machine creates in
// its fixed order. Each has the real name and the calls the start-up states make, and does nothing
// visible.

#include "platform/Routine.h"
#include "platform/SingletonRegistry.h"

namespace Ostrand::Game
{

// The asset cache: its loading-phase preparation ends at once.
class AssetMgr : public Platform::ServiceSingleton<AssetMgr>
{
public:
    Platform::Routine Init() { co_return; }
};

class AssignmentMgr : public Platform::ServiceSingleton<AssignmentMgr>
{
};
class AssignmentDailyMgr : public Platform::ServiceSingleton<AssignmentDailyMgr>
{
};
class AssignmentBoomMgr : public Platform::ServiceSingleton<AssignmentBoomMgr>
{
};
class RedDotMgr : public Platform::ServiceSingleton<RedDotMgr>
{
};
class SystemUnLockMgr : public Platform::ServiceSingleton<SystemUnLockMgr>
{
};

class GuideMgr : public Platform::ServiceSingleton<GuideMgr>
{
public:
    void Init() { initialised = true; }
    void SwitchRunning(bool running) { isRunning = running; }
    bool IsRunning() const { return isRunning; }
    bool IsInitialised() const { return initialised; }

private:
    bool initialised = false;
    bool isRunning = false;
};

class WindowPopupMgr : public Platform::ServiceSingleton<WindowPopupMgr>
{
public:
    void TryPushPopupWindows() { ++pushes; }
    int Pushes() const { return pushes; }

private:
    int pushes = 0;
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
