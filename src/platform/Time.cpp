/*
 * Keeps the per-tick clock and exposes the current engine's copy through free functions. Start
 * resets the clock and Advance moves it by one frame, while the functions in the Time namespace
 * look the engine up on each call and fall back to fixed values without one.
 */
#include "platform/Time.h"

#include <cmath>
#include <string>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace Ostrand::Platform
{

// Resets everything, including the time scale, which goes back to 1.
void FrameTime::Start(double clockRealtime)
{
    *this = FrameTime{};
    m_StartRealtime = clockRealtime;
}

void FrameTime::Advance(double unscaledDelta, double clockRealtime)
{
    if (!std::isfinite(unscaledDelta) || unscaledDelta < 0.0)
    {
        // A bad delta still counts as a frame, but one of zero length; adding a NaN would spoil
        // the sums for good.
        unscaledDelta = 0.0;
    }
    ++m_FrameCount;
    m_UnscaledDeltaTime = unscaledDelta;
    // With a scale of 0.5, a delta of 0.04 adds 0.02 to scaled time and 0.04 to unscaled time.
    m_DeltaTime = unscaledDelta * m_TimeScale;
    m_UnscaledTime += m_UnscaledDeltaTime;
    m_Time += m_DeltaTime;
    // The clock is monotonic, but never let a misbehaving one move real time backwards.
    double real = clockRealtime - m_StartRealtime;
    if (std::isfinite(real) && real > m_RealtimeSinceStartup)
    {
        m_RealtimeSinceStartup = real;
    }
}

bool FrameTime::SetTimeScale(double scale)
{
    if (!std::isfinite(scale) || scale < 0.0)
    {
        Log::Error("Time scale must be a finite value of 0 or more: " + std::to_string(scale));
        return false;
    }
    m_TimeScale = scale;
    return true;
}

namespace Time
{
namespace
{
const FrameTime* Current()
{
    Engine* engine = Engine::Current();
    return engine ? &engine->GetTime() : nullptr;
}
}  // namespace

double DeltaTime()
{
    const FrameTime* time = Current();
    return time ? time->DeltaTime() : 0.0;
}
double UnscaledDeltaTime()
{
    const FrameTime* time = Current();
    return time ? time->UnscaledDeltaTime() : 0.0;
}
double TimeScale()
{
    const FrameTime* time = Current();
    return time ? time->TimeScale() : 1.0;
}
void SetTimeScale(double scale)
{
    // Without an engine the new scale is dropped, not kept for a later one.
    if (Engine* engine = Engine::Current())
    {
        engine->GetTime().SetTimeScale(scale);
    }
}
double Time()
{
    const FrameTime* time = Current();
    return time ? time->Time() : 0.0;
}
double UnscaledTime()
{
    const FrameTime* time = Current();
    return time ? time->UnscaledTime() : 0.0;
}
double RealtimeSinceStartup()
{
    const FrameTime* time = Current();
    return time ? time->RealtimeSinceStartup() : 0.0;
}
std::int64_t FrameCount()
{
    const FrameTime* time = Current();
    return time ? time->FrameCount() : 0;
}
}  // namespace Time

}  // namespace Ostrand::Platform
