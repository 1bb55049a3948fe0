/*
 * Checks the client and server clocks and the elapsed-seconds helper. Both clocks take a starting
 * time stamp and add the whole seconds of real time passed since, so a change of the device's date
 * does not move them. The fake clock lets each test advance real time or shift the date
 * separately.
 */
#include "net/TimeMgr.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "NetFakes.h"
#include "platform/Clock.h"

namespace Ostrand::Game
{
namespace
{

class TimeMgrTest : public ::testing::Test
{
protected:
    // std::any hands a value back only under its exact type, so the pointer is cast to the
    // interface before it is wrapped.
    TimeMgrTest() { m_Time.OnCreate(std::any(static_cast<const Platform::IClock*>(&m_Clock))); }

    Platform::FakeClock m_Clock{1'700'000'000.75, 12.5};
    TimeMgr m_Time;
};

TEST_F(TimeMgrTest, ClientClockFollowsRealTimeNotTheDeviceClock)
{
    EXPECT_EQ(m_Time.ClientTimeStamp(), 1'700'000'000);
    m_Clock.Advance(59.5);
    // The start is cut to whole seconds before the elapsed 59 are added. Adding first would give
    // 1700000060.25 and so the next second.
    EXPECT_EQ(m_Time.ClientTimeStamp(), 1'700'000'059);
    m_Clock.JumpUtc(-86400.0 * 30);
    EXPECT_EQ(m_Time.ClientTimeStamp(), 1'700'000'059);
    EXPECT_EQ(m_Time.ServerTimeStamp(), -1);
}

TEST_F(TimeMgrTest, ServerClockStartsAtLoginAndCountsWholeSeconds)
{
    Testing::LogCapture logs;
    // A zero time stamp is ignored, and the server clock goes on answering -1 for not set.
    m_Time.InitServerTime(0);
    EXPECT_EQ(m_Time.ServerTimeStamp(), -1);

    m_Time.InitServerTime(1'800'000'000);
    EXPECT_TRUE(logs.Contains("ServerTimestamp: 1800000000"));
    m_Clock.Advance(0.999);
    EXPECT_EQ(m_Time.ServerTimeStamp(), 1'800'000'000);
    m_Clock.Advance(0.001);
    EXPECT_EQ(m_Time.ServerTimeStamp(), 1'800'000'001);
    m_Clock.JumpUtc(1e6);
    EXPECT_EQ(m_Time.ServerTimeStamp(), 1'800'000'001);

    m_Time.InitServerTime(1'900'000'000);  // the last login wins
    EXPECT_EQ(m_Time.ServerTimeStamp(), 1'900'000'000);
}

TEST(TimeMgrElapsed, FloorsInSingleFloatPrecision)
{
    struct Case
    {
        float now, then;
        std::int64_t expected;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const std::int64_t min = std::numeric_limits<std::int32_t>::min();
    // Rounding goes down, not towards zero: 100 - 100.5 = -0.5 gives -1. NaN, infinity and 3e9,
    // which exceeds the 32-bit range, give the smallest 32-bit value.
    const Case cases[] = {
        {101.0f, 100.0f, 1}, {100.999f, 100.0f, 0}, {100.0f, 100.5f, -1},
        {inf, 0.0f, min},    {3e9f, 0.0f, min},     {std::nanf(""), 0.0f, min},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(TimeMgr::WholeSecondsElapsed(c.now, c.then), c.expected) << c.now << " " << c.then;
    }
}

}  // namespace
}  // namespace Ostrand::Game
