#pragma once

#include <cstdint>

namespace Ostrand::Platform
{

// The frame clock the engine advances once per tick. Scaled time follows the time scale; unscaled
// time is the sum of the frame deltas (so a headless run advances it as fast as it ticks); real
// time comes from the injected clock.
class FrameTime
{
public:
    void Start(double clockRealtime);
    void Advance(double unscaledDelta, double clockRealtime);

    double DeltaTime() const { return deltaTime; }
    double UnscaledDeltaTime() const { return unscaledDeltaTime; }
    double TimeScale() const { return timeScale; }
    // Negative or non-finite scales are refused (logged) and the scale stays as it was.
    bool SetTimeScale(double scale);
    double Time() const { return time; }
    double UnscaledTime() const { return unscaledTime; }
    double RealtimeSinceStartup() const { return realtimeSinceStartup; }
    std::int64_t FrameCount() const { return frameCount; }

private:
    double deltaTime = 0.0;
    double unscaledDeltaTime = 0.0;
    double timeScale = 1.0;
    double time = 0.0;
    double unscaledTime = 0.0;
    double startRealtime = 0.0;
    double realtimeSinceStartup = 0.0;
    std::int64_t frameCount = 0;
};

// The current engine's frame clock, read the way game code reads the engine's time. Without a
// running engine every value is 0 (scale 1).
namespace Time
{
double DeltaTime();
double UnscaledDeltaTime();
double TimeScale();
void SetTimeScale(double scale);
double Time();
double UnscaledTime();
double RealtimeSinceStartup();
std::int64_t FrameCount();
}  // namespace Time

}  // namespace Ostrand::Platform
