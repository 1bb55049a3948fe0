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
    TimeMgrTest() { time.OnCreate(std::any(static_cast<const Platform::IClock*>(&clock))); }

    Platform::FakeClock clock{1'700'000'000.75, 12.5};
    TimeMgr time;
};

TEST_F(TimeMgrTest, ClientClockFollowsRealTimeNotTheDeviceClock)
{
    EXPECT_EQ(time.ClientTimeStamp(), 1'700'000'000);
    clock.Advance(59.5);
    EXPECT_EQ(time.ClientTimeStamp(), 1'700'000'059);
    clock.JumpUtc(-86400.0 * 30);
    EXPECT_EQ(time.ClientTimeStamp(), 1'700'000'059);
    EXPECT_EQ(time.ServerTimeStamp(), -1);
}

TEST_F(TimeMgrTest, ServerClockStartsAtLoginAndCountsWholeSeconds)
{
    Testing::LogCapture logs;
    time.InitServerTime(0);
    EXPECT_EQ(time.ServerTimeStamp(), -1);

    time.InitServerTime(1'800'000'000);
    EXPECT_TRUE(logs.Contains("ServerTimestamp: 1800000000"));
    clock.Advance(0.999);
    EXPECT_EQ(time.ServerTimeStamp(), 1'800'000'000);
    clock.Advance(0.001);
    EXPECT_EQ(time.ServerTimeStamp(), 1'800'000'001);
    clock.JumpUtc(1e6);
    EXPECT_EQ(time.ServerTimeStamp(), 1'800'000'001);

    time.InitServerTime(1'900'000'000);  // the last login wins
    EXPECT_EQ(time.ServerTimeStamp(), 1'900'000'000);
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
