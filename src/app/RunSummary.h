#pragma once

#include <string>

namespace Ostrand::Platform
{
class Engine;
}

namespace Ostrand::App
{

// The run's one summary line: "summary: state=<game state> uid=<account id> frames=<n> time=<game
// seconds> props=<id>:<amount>,... milestones=<id>,... power=<fight power text>". The state is the
// game state machine's (or, before the game started, the hot update's as "patch/<state>"; "None"
// before either runs).
std::string RunSummary(const Platform::Engine& engine);

}  // namespace Ostrand::App
