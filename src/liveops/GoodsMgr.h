#pragma once

// Stand-in until this service is built: created in its place in the game's service order, it does
// nothing and says so once in the log. Granting bought goods.

#include <any>

#include "platform/SingletonRegistry.h"
#include "platform/StandIn.h"

namespace Ostrand::Game
{

class GoodsMgr : public Platform::ServiceSingleton<GoodsMgr>
{
public:
    void OnCreate(const std::any&) override { Platform::StandIn("GoodsMgr"); }
};

}  // namespace Ostrand::Game
