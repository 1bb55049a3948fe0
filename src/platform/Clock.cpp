/*
 * Reads UTC from the system clock plus a fixed shift and elapsed time from the steady clock, so a
 * changed device date leaves Realtime alone.
 */
#include "platform/Clock.h"

namespace Ostrand::Platform
{

SystemClock::SystemClock(double utcShift) : m_Start(std::chrono::steady_clock::now()), m_UtcShift(utcShift) {}

double SystemClock::UtcNow() const
{
    auto since = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(since).count() + m_UtcShift;
}

double SystemClock::Realtime() const
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_Start).count();
}

void FakeClock::Advance(double seconds)
{
    if (!(seconds > 0.0))
    {
        return;  // monotonic: time never runs backwards (also drops NaN)
    }
    // Two separate stores: a reader between them sees UTC moved and realtime not yet.
    m_Utc.store(m_Utc.load() + seconds);
    m_Realtime.store(m_Realtime.load() + seconds);
}

void FakeClock::JumpUtc(double seconds)
{
    m_Utc.store(m_Utc.load() + seconds);
}

}  // namespace Ostrand::Platform
