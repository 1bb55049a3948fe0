#pragma once

// Stand-in until this service is built: created in its place in the game's service order, it does
// nothing and says so once in the log. The pass-card season.

#include <any>

#include "platform/SingletonRegistry.h"
#include "platform/StandIn.h"

namespace Ostrand::Game
{

class PassCardMgr : public Platform::ServiceSingleton<PassCardMgr>
{
public:
    void OnCreate(const std::any&) override { Platform::StandIn("PassCardMgr"); }
};

}  // namespace Ostrand::Game
