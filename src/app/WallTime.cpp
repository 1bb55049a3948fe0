/*
 * Turns a finished WallTime into two printable lines, reading the struct and the engine's game
 * clock without changing either.
 */
#include "WallTime.h"

#include <cstdio>

#include "platform/Engine.h"

namespace Ostrand::App
{

std::string WallSummary(const WallTime& wall, const Platform::Engine& engine)
{
    const double game = engine.GetTime().UnscaledTime();
    // A zero total gives 0x instead of a division by zero; 120 s of game time in 4 s shows as 30x.
    const double ratio = wall.Total > 0 ? game / wall.Total : 0.0;
    char line[256];
    std::snprintf(line, sizeof line,
                  "wall: %.2f s for %.2f s of game time (%.0fx): frames %.2f s, waiting for the server %.2f s "
                  "over %llu exchanges, saves %.2f s over %llu writes, dialogs %.2f s",
                  wall.Total, game, ratio, wall.Frames, wall.Server, static_cast<unsigned long long>(wall.Exchanges),
                  wall.Saves, static_cast<unsigned long long>(wall.Writes), wall.Dialogs);
    return line;
}

std::string PhaseSummary(const WallTime& wall)
{
    char line[192];
    // The remainder is derived here: frames 10 with 4, 3 and 1 for the parts leaves other at 2.
    std::snprintf(line, sizeof line, "phases: logic %.2f s, views %.2f s, layout %.2f s, other %.2f s, saves %.2f s",
                  wall.Logic, wall.Views, wall.Layout, wall.Frames - wall.Logic - wall.Views - wall.Layout,
                  wall.Saves);
    return line;
}

}  // namespace Ostrand::App
