#pragma once

namespace Ostrand::Platform
{

// Steps the presentation in the timers phase of whichever engine runs: first the current tween
// engine (scaled and unscaled time), then every skeleton (scaled time), then the current sound
// module (unscaled time). Tweens, skeletons and sounds call Ensure when used, so an engine made
// before or after them picks them up; without an engine nothing steps them on its own.
class PresentationClock
{
public:
    static void Ensure();
    // Whether the current engine carries the clock.
    static bool IsBound();
};

}  // namespace Ostrand::Platform
