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
    std::uint64_t Exchanges = 0;
    std::uint64_t Writes = 0;
};

// The run's wall-time line: "wall: <total> s for <game> s of game time (<ratio>x): frames <s> s,
// waiting for the server <s> s over <n> exchanges, saves <s> s over <n> writes, dialogs <s> s".
std::string WallSummary(const WallTime& wall, const Platform::Engine& engine);

}  // namespace Ostrand::App
