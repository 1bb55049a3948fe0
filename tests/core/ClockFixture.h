#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "core/util/DateTime.h"
#include "core/util/TimeHelper.h"
#include "net/TimeMgr.h"
#include "platform/Clock.h"
#include "platform/Engine.h"

namespace Ostrand::Game::Testing
{

// The unix time of a date-time read on the game's day clock (UTC+8).
inline std::int64_t DayClock(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return DateTime::FromCivil(year, month, day, hour, minute, second).Seconds() -
           TimeHelper::DayClockOffsetSeconds;
}

// An engine on a fake clock with the game's clocks (TimeMgr) made, the server time set by the test.
class ClockFixture : public testing::Test
{
protected:
    ClockFixture() { m_Engine.Singletons().CreateSingleton<TimeMgr>(); }
    ~ClockFixture() override { TimeHelper::SetDeviceUtcOffset(std::nullopt); }

    // Now, as the login's server time.
    void SetNow(std::int64_t timeStamp) { TimeMgr::Instance()->InitServerTime(timeStamp); }
    // Time passes for the device and the engine alike, in frames of at most `frame` seconds.
    void Pass(double seconds, double frame = 60.0)
    {
        while (seconds > 0)
        {
            const double step = seconds < frame ? seconds : frame;
            m_Clock.Advance(step);
            m_Engine.Tick(step);
            seconds -= step;
        }
    }

    Platform::FakeClock m_Clock{1'700'000'000.0, 100.0};
    Platform::Engine m_Engine{m_Clock, 7};
};

}  // namespace Ostrand::Game::Testing
