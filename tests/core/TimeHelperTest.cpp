/*
 * Checks the current time, the bounds of days, weeks and months, and the texts for durations.
 * Tests set the time with SetNow or let it run with Pass, then ask TimeHelper. DayClock turns a
 * date and time on the game's UTC+8 day clock into epoch seconds, so most expectations do not
 * depend on the device's zone. The few that do set the offset first.
 */
#include <gtest/gtest.h>

#include <string>

#include "../platform/CapturedLog.h"
#include "ClockFixture.h"
#include "core/util/TimeHelper.h"

namespace Ostrand::Game
{
namespace
{

using Testing::DayClock;

class TimeHelperTest : public Testing::ClockFixture
{
};

TEST_F(TimeHelperTest, NowIsTheServerClockOnceKnown)
{
    EXPECT_EQ(TimeHelper::GetTimeStamp(), 1'700'000'000);
    Pass(3.5);
    // Part seconds are cut off: 3.5 seconds later the stamp is 3 higher.
    EXPECT_EQ(TimeHelper::GetTimeStamp(), 1'700'000'003);
    SetNow(1'800'000'000);
    Pass(2);
    m_Clock.JumpUtc(-86400);  // the player moves the device's date back
    // Once the server time is set, only elapsed time moves the clock: the 2 seconds count, the
    // jump back by a day does not.
    EXPECT_EQ(TimeHelper::GetTimeStamp(), 1'800'000'002);
}

struct DayClockCase
{
    // Becomes the end of the test's name, so it has to be unique and made of letters and digits.
    const char* name;
    std::int64_t now;
    int dayInterval;
    // Counts to 23:59:59 on Sunday, while the day interval counts to the midnight after it. That
    // is why Sunday noon gives 43199 and 43200, and Saturday noon 43200 + 86399 = 129599.
    int weekEndInterval;
};

class DayClockTest : public Testing::ClockFixture, public testing::WithParamInterface<DayClockCase>
{
};

// 2024-03-02 is a Saturday, 03-03 a Sunday, 03-04 a Monday; the times are read on the day clock.
TEST_P(DayClockTest, IntervalsToTheDayAndWeekBoundaries)
{
    SetNow(GetParam().now);
    EXPECT_EQ(TimeHelper::GetDayInterval(), GetParam().dayInterval);
    EXPECT_EQ(TimeHelper::GetWeekEndInterval(), GetParam().weekEndInterval);
}

INSTANTIATE_TEST_SUITE_P(
    Times, DayClockTest,
    testing::Values(DayClockCase{"SundayNoon", DayClock(2024, 3, 3, 12), 43200, 43199},
                    DayClockCase{"SaturdayNoon", DayClock(2024, 3, 2, 12), 43200, 129599},
                    DayClockCase{"MondayMidnight", DayClock(2024, 3, 4), 86400, 604799},
                    DayClockCase{"LastSecondOfSunday", DayClock(2024, 3, 3, 23, 59, 59), 1, 0},
                    DayClockCase{"LastSecondOfMonday", DayClock(2024, 3, 4, 23, 59, 59), 1, 518400}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(TimeHelperTest, TheDayBeginsAtMidnightUtcPlus8OnEveryDevice)
{
    const std::int64_t midnight = DayClock(2024, 3, 4);
    for (int offset : {-5 * 3600, 0, 8 * 3600, 14 * 3600})
    {
        // The offset is in seconds east of UTC, and none of the results below may change with it.
        TimeHelper::SetDeviceUtcOffset(offset);
        SetNow(midnight + 10);
        EXPECT_EQ(TimeHelper::GetDayInterval(), 86390) << offset;
        EXPECT_TRUE(TimeHelper::IsToday(midnight)) << offset;
        EXPECT_FALSE(TimeHelper::IsToday(midnight - 1)) << offset;
        EXPECT_EQ(TimeHelper::DateTimeNowCn(), DateTime::FromCivil(2024, 3, 4, 0, 0, 10)) << offset;
        // A day's key is the stamp of its first second.
        EXPECT_EQ(TimeHelper::GetCurrDayYMD(), midnight) << offset;
    }
    EXPECT_EQ(midnight % 86400, 16 * 3600);  // 16:00 UTC
}

TEST_F(TimeHelperTest, DeviceDateTimeFollowsTheDeviceZone)
{
    SetNow(DateTime::FromCivil(2024, 3, 4, 10).Seconds());
    TimeHelper::SetDeviceUtcOffset(-3 * 3600);
    // 10:00 UTC less 3 hours is 07:00; the argument 12345 leaves no trace in the result.
    EXPECT_EQ(TimeHelper::GetDateTimeNow(12345), DateTime::FromCivil(2024, 3, 4, 7));
    EXPECT_EQ(TimeHelper::GetDateTime(0), DateTime::FromCivil(1969, 12, 31, 21));
    // Uses the fixed 8 hours even though the device is set to UTC-3.
    EXPECT_EQ(TimeHelper::GetDateTimeCn(0), DateTime::FromCivil(1970, 1, 1, 8));
}

TEST_F(TimeHelperTest, DayKeysAndEpochSeconds)
{
    SetNow(DayClock(1970, 1, 2, 15, 30));
    // Midnight of 2 January at UTC+8 is 16:00 UTC on the first: 86400 - 28800 = 57600.
    EXPECT_EQ(TimeHelper::GetCurrDayYMD(), 57600);
    EXPECT_EQ(TimeHelper::GetTimeStamp(DateTime::FromCivil(1970, 1, 2)), 86400);
    // The same date gives 86400 when read as UTC and 57600 when read on the day clock.
    EXPECT_EQ(TimeHelper::GetTimeStampCn(DateTime::FromCivil(1970, 1, 2)), 57600);
    EXPECT_EQ(TimeHelper::Day2Sceonds(3), 259200);
}

TEST_F(TimeHelperTest, WeeksRunMondayToSundayAndMonthsByDate)
{
    SetNow(DayClock(2024, 3, 4, 9));  // a Monday
    EXPECT_TRUE(TimeHelper::IsThisWeek(DayClock(2024, 3, 10, 23, 59, 59)));
    EXPECT_FALSE(TimeHelper::IsThisWeek(DayClock(2024, 3, 3, 23, 59, 59)));
    // The same day and month a year earlier: the year has to match too.
    EXPECT_FALSE(TimeHelper::IsThisWeek(DayClock(2023, 3, 4, 9)));
    EXPECT_TRUE(TimeHelper::IsThisMonth(DayClock(2024, 3, 1)));
    EXPECT_FALSE(TimeHelper::IsThisMonth(DayClock(2024, 2, 29, 23, 59, 59)));
    EXPECT_FALSE(TimeHelper::IsThisMonth(DayClock(2023, 3, 4)));
    EXPECT_FALSE(TimeHelper::IsThisMonth(0));
}

TEST_F(TimeHelperTest, IntervalAndMonthLogLines)
{
    Platform::Testing::CapturedLog log;
    // Lets plain log lines through, which a stricter filter would drop before the capture sees
    // them.
    Platform::Log::SetFilter(Platform::LogType::Log);
    SetNow(DayClock(2024, 2, 25, 12));  // a Sunday of a leap February
    // Called for its log line only. From Sunday noon 43199 seconds are left, written as 0 days, 11
    // hours, 59 minutes and 59 seconds.
    TimeHelper::GetWeekEndInterval();
    EXPECT_EQ(TimeHelper::GetCurrentMonthDaysCount(), 29);
    EXPECT_TRUE(log.Contains(Platform::LogType::Log, "0天 11小时 59分钟 59秒"));
    EXPECT_TRUE(log.Contains(Platform::LogType::Log, "2月有29天"));
}

TEST(TimeHelperTextTest, ClockTimes)
{
    // The argument's type picks the overload, so the pair types must stay as they are. The int
    // form has no days and lets the hours grow: 90061 gives 25:01:01.
    const std::pair<int, const char*> intCases[] = {
        {0, "00:00"},        {59, "00:59"},       {3599, "59:59"},      {3600, "01:00:00"},
        {86399, "23:59:59"}, {90061, "25:01:01"}, {360000, "100:00:00"}};
    for (const auto& [seconds, text] : intCases)
    {
        EXPECT_EQ(TimeHelper::Seconds2ClockTime(seconds), text) << seconds;
    }
    // The 64-bit form adds a days field from 86400 seconds on: 90061 gives 01:01:01:01. The first
    // field may grow past two digits.
    const std::pair<std::int64_t, const char*> longCases[] = {{59, "00:59"},
                                                              {86399, "23:59:59"},
                                                              {86400, "01:00:00:00"},
                                                              {90061, "01:01:01:01"},
                                                              {8640000, "100:00:00:00"}};
    for (const auto& [seconds, text] : longCases)
    {
        EXPECT_EQ(TimeHelper::Seconds2ClockTime(seconds), text) << seconds;
    }
}

}  // namespace
}  // namespace Ostrand::Game
