#pragma once

#include <atomic>
#include <chrono>

namespace Ostrand::Platform
{

// The one source of wall time. Nothing else reads the system clock, so tests and benchmarks
// can fix time with a FakeClock.
class IClock
{
public:
    virtual ~IClock() = default;
    // Device UTC time in unix seconds. Follows the device clock, so it may jump when the user changes it.
    virtual double UtcNow() const = 0;
    // Monotonic seconds since the clock started; never jumps.
    virtual double Realtime() const = 0;
};

class SystemClock final : public IClock
{
public:
    // A shift moves the device clock that many seconds away from the system's, as a user who sets
    // the date forward does (runs that cross days).
    explicit SystemClock(double utcShift = 0.0);
    double UtcNow() const override;
    double Realtime() const override;

private:
    std::chrono::steady_clock::time_point m_Start;
    double m_UtcShift = 0.0;
};

// A clock moved only by the test. Atomic so worker threads may read it while the test advances it.
class FakeClock final : public IClock
{
public:
    explicit FakeClock(double utc = 1'700'000'000.0, double realtime = 0.0) : m_Utc(utc), m_Realtime(realtime)
    {
    }

    double UtcNow() const override { return m_Utc.load(); }
    double Realtime() const override { return m_Realtime.load(); }

    void SetUtc(double seconds) { m_Utc.store(seconds); }
    // Time passes: both clocks move.
    void Advance(double seconds);
    // The user changes the device clock: only UTC moves.
    void JumpUtc(double seconds);

private:
    std::atomic<double> m_Utc;
    std::atomic<double> m_Realtime;
};

}  // namespace Ostrand::Platform
