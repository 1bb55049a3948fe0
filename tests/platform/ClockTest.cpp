/*
 * Checks that device time and real time move independently, with exact numbers on FakeClock and
 * with tolerances on SystemClock.
 */
#include "platform/Clock.h"

#include <gtest/gtest.h>

using namespace Ostrand::Platform;

TEST(FakeClock, AdvanceMovesBothClocksAndAJumpOnlyTheDeviceClock)
{
    // These values and their sums, such as 1000 + 2.5 = 1002.5, are exact in binary, so EXPECT_EQ
    // on doubles holds.
    FakeClock clock(1'000.0, 5.0);
    clock.Advance(2.5);
    EXPECT_EQ(clock.UtcNow(), 1'002.5);
    EXPECT_EQ(clock.Realtime(), 7.5);
    clock.JumpUtc(-86'400.0);
    EXPECT_EQ(clock.UtcNow(), 1'002.5 - 86'400.0);
    EXPECT_EQ(clock.Realtime(), 7.5);
    clock.Advance(-1.0);  // real time never runs backwards
    EXPECT_EQ(clock.Realtime(), 7.5);
    clock.SetUtc(1'700'000'000.0);
    EXPECT_EQ(clock.UtcNow(), 1'700'000'000.0);
}

TEST(SystemClock, RealTimeStartsAtZeroAndNeverRunsBackwards)
{
    SystemClock clock;
    double first = clock.Realtime();
    double second = clock.Realtime();
    EXPECT_GE(first, 0.0);
    EXPECT_LT(first, 1.0);
    EXPECT_GE(second, first);
    EXPECT_GT(clock.UtcNow(), 1'600'000'000.0);  // unix seconds, not milliseconds
}

TEST(SystemClock, AShiftMovesTheDeviceTimeOnly)
{
    SystemClock plain;
    SystemClock ahead(86400.0);
    // The two clocks are read at slightly different moments, in no fixed order, hence a second of
    // slack on either side.
    const double difference = ahead.UtcNow() - plain.UtcNow();
    EXPECT_GT(difference, 86399.0);
    EXPECT_LT(difference, 86401.0);
    EXPECT_LT(ahead.Realtime(), 1.0) << "real time starts at zero whatever the shift";
}
