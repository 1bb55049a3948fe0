#pragma once

// Stand-in until this service is built: created in its place in the game's service order, it does
// nothing and says so once in the log. The market simulation.

#include <any>

#include "platform/SingletonRegistry.h"
#include "platform/StandIn.h"

namespace Ostrand::GameMarket
{

class GameMarketMgr : public Platform::ServiceSingleton<GameMarketMgr>
{
public:
    void OnCreate(const std::any&) override { Platform::StandIn("GameMarketMgr"); }
};

}  // namespace Ostrand::GameMarket
