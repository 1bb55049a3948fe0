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

    double DeltaTime() const { return m_DeltaTime; }
    double UnscaledDeltaTime() const { return m_UnscaledDeltaTime; }
    double TimeScale() const { return m_TimeScale; }
    // Negative or non-finite scales are refused (logged) and the scale stays as it was.
    bool SetTimeScale(double scale);
    double Time() const { return m_Time; }
    double UnscaledTime() const { return m_UnscaledTime; }
    double RealtimeSinceStartup() const { return m_RealtimeSinceStartup; }
    std::int64_t FrameCount() const { return m_FrameCount; }

private:
    double m_DeltaTime = 0.0;
    double m_UnscaledDeltaTime = 0.0;
    double m_TimeScale = 1.0;
    double m_Time = 0.0;
    double m_UnscaledTime = 0.0;
    double m_StartRealtime = 0.0;
    double m_RealtimeSinceStartup = 0.0;
    std::int64_t m_FrameCount = 0;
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
