#include "platform/Clock.h"

namespace Ostrand::Platform
{

SystemClock::SystemClock() : start(std::chrono::steady_clock::now()) {}

double SystemClock::UtcNow() const
{
    auto since = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(since).count();
}

double SystemClock::Realtime() const
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void FakeClock::Advance(double seconds)
{
    if (!(seconds > 0.0))
    {
        return;  // monotonic: time never runs backwards (also drops NaN)
    }
    utc.store(utc.load() + seconds);
    realtime.store(realtime.load() + seconds);
}

void FakeClock::JumpUtc(double seconds)
{
    utc.store(utc.load() + seconds);
}

}  // namespace Ostrand::Platform
