#pragma once

#include <cstdint>
#include <string>

namespace Ostrand::Platform
{
class Engine;
}

namespace Ostrand::App
{

// Where the real time of a run went, in seconds.
struct WallTime
{
    double Total = 0;
    double Frames = 0;  // ticking the frames
    double Server = 0;  // waiting for exchanges with the server to end
    double Saves = 0;   // waiting for the device store's writes to end
    double Dialogs = 0;  // a dialog before the player: its frames last their real time
    // Parts of Frames, split at the engine's phases: the singletons' per-frame work (battle, rules),
    // the views (behaviours' updates; tweens, skeletons and audio stepped), the UI layout pass.
    double Logic = 0;
    double Views = 0;
    double Layout = 0;
    std::uint64_t Exchanges = 0;
    std::uint64_t Writes = 0;
};

// The run's wall-time line: "wall: <total> s for <game> s of game time (<ratio>x): frames <s> s,
// waiting for the server <s> s over <n> exchanges, saves <s> s over <n> writes, dialogs <s> s".
std::string WallSummary(const WallTime& wall, const Platform::Engine& engine);

// The frames' split: "phases: logic <s> s, views <s> s, layout <s> s, other <s> s, saves <s> s"; other
// is the rest of the frames (routines, operations, delayed calls, posted work, end of frame).
std::string PhaseSummary(const WallTime& wall);

}  // namespace Ostrand::App
