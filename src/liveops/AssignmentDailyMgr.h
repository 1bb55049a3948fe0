#pragma once

// Stand-in until this service is built: created in its place in the game's service order, it does
// nothing and says so once in the log. The daily task listener.

#include <any>

#include "platform/SingletonRegistry.h"
#include "platform/StandIn.h"

namespace Ostrand::Game
{

class AssignmentDailyMgr : public Platform::ServiceSingleton<AssignmentDailyMgr>
{
public:
    void OnCreate(const std::any&) override { Platform::StandIn("AssignmentDailyMgr"); }
};

}  // namespace Ostrand::Game
