#pragma once

// Stand-in until this service is built: created in its place in the game's service order, it does
// nothing and says so once in the log. The mine daily task listener.

#include <any>

#include "platform/SingletonRegistry.h"
#include "platform/StandIn.h"

namespace Ostrand::Game
{

class AssignmentDayMineMgr : public Platform::ServiceSingleton<AssignmentDayMineMgr>
{
public:
    void OnCreate(const std::any&) override { Platform::StandIn("AssignmentDayMineMgr"); }
};

}  // namespace Ostrand::Game
