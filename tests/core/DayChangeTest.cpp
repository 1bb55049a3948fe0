/*
 * Sets the server clock to chosen UTC+8 times and checks which counters the day change clears.
 * Logging in runs LoginCheck's work once; tests then move the clock and call LoginCheck again, or
 * step the engine until the delayed call fires by itself. The record's DayResetTime is the shared
 * reference: the day, week and month of that moment are compared with those of now. The shop's
 * day, week and month counters are filled beforehand, so an empty one afterwards shows that its
 * period started again.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ClockFixture.h"
#include "PropsFixture.h"
#include "game/DataMgr.h"
#include "core/util/TimeHelper.h"

namespace Ostrand::Game
{
namespace
{

using namespace Testing;

constexpr const char* DayResetLine = "<color=green>[LoginCheck]不是同一天重置</color>";
constexpr const char* WeekResetLine = "<color=green>[LoginCheck]不是同一星期重置</color>";
constexpr const char* PayingDaysLine = "<color=green>[LoginCheck]充值满足大于15天重置</color>";
// Name of the delayed call that waits for the next midnight. Cancel returns how many calls it
// removed, so a result of 1 proves that exactly one was armed.
constexpr const char* DayChangeCall = "DataMgr.LoginCheck";

class DayChangeTest : public PropsTest
{
protected:
    // 2024-03-06 is a Wednesday.
    std::int64_t m_LoginTime = DayClock(2024, 3, 6, 10);

    // The clock is set before Login, because the login stores it as DayResetTime. The step lets
    // the login's own save pass, so syncTimer is idle when a test begins.
    void LogIn() override
    {
        m_Time->InitServerTime(m_LoginTime);
        m_Data->Login(Uid, "");
        Step();
    }
    // Moves the clock without stepping the engine, so the delayed day change does not run and the
    // test calls LoginCheck itself.
    void SetNow(std::int64_t now) { m_Time->InitServerTime(now); }

    // Counters of every period, so a test sees which periods a day change started again.
    void FillCounters()
    {
        AccountData& record = Record();
        // ShopData may be missing in a new record. An existing one is kept, so refilling the
        // counters leaves its other fields alone.
        if (!record.ShopData)
        {
            record.ShopData.emplace();
        }
        record.ShopData->ShopDays = Platform::OrderedMap<int, int>{{1, 1}};
        record.ShopData->ShopWeeks = Platform::OrderedMap<int, int>{{2, 1}};
        record.ShopData->ShopMonths = Platform::OrderedMap<int, int>{{3, 1}};
    }
    bool DaysCleared() const { return m_Data->Data()->ShopData->ShopDays->empty(); }
    bool WeeksCleared() const { return m_Data->Data()->ShopData->ShopWeeks->empty(); }
    bool MonthsCleared() const { return m_Data->Data()->ShopData->ShopMonths->empty(); }
};

TEST_F(DayChangeTest, FirstLoginOfANewPlayerRunsTheDayChange)
{
    LogCapture log;
    // The login has already run the day change. A zero puts the last reset in 1970, so day, week
    // and month all differ from now.
    m_Data->Data()->DayResetTime = 0;
    FillCounters();
    m_Data->LoginCheck();
    EXPECT_EQ(m_Data->Data()->DayResetTime, m_LoginTime);
    EXPECT_TRUE(DaysCleared());
    EXPECT_TRUE(WeeksCleared());
    EXPECT_TRUE(MonthsCleared());
    EXPECT_EQ(log.Count(Platform::LogType::Log, DayResetLine), 1);
    // From 10:00 to midnight are 14 hours, 14 * 3600 = 50400 seconds.
    EXPECT_EQ(log.Count(Platform::LogType::Log,
                        "<color=green>[LoginCheck]距离明天还有 dayInterval = 50400 秒</color>"),
              1);
    EXPECT_EQ(m_Data->syncTimer, DataMgr::TimerNow);
}

TEST_F(DayChangeTest, SecondCheckOnTheSameDayOnlyRearms)
{
    LogCapture log;
    FillCounters();
    SetNow(m_LoginTime + 3600);
    m_Data->LoginCheck();
    EXPECT_EQ(m_Data->Data()->DayResetTime, m_LoginTime);
    EXPECT_FALSE(DaysCleared());
    EXPECT_EQ(log.Count(Platform::LogType::Log, DayResetLine), 0);
    EXPECT_EQ(log.Count(Platform::LogType::Log, "dayInterval = 46800 秒"), 1);
    EXPECT_EQ(m_Data->syncTimer, DataMgr::TimerIdle);
    // The login armed a call and this check armed it again, yet one is left: arming replaces the
    // waiting call instead of adding a second.
    EXPECT_EQ(m_Engine->Delayed().Cancel(DayChangeCall), 1);
}

TEST_F(DayChangeTest, DailyResetsClearTheDaysCountersAndExpiredCards)
{
    AccountData& record = Record();
    record.AssignmentDaily = Platform::OrderedMap<int, int>{{1, 5}};
    record.AssignmentDailyReceives = std::vector<int>{1};
    record.AssignmentMineDaily = Platform::OrderedMap<int, int>{{2, 3}};
    record.AssignmentMineDailyReceives = std::vector<int>{2};
    record.AdData.emplace();
    record.AdData->SeeDays = Platform::OrderedMap<int, int>{{101, 2}};
    record.AdData->SeeTimes = Platform::OrderedMap<int, int>{{101, 9}, {102, 7}};
    record.TurntableData.emplace();
    record.TurntableData->RecIds = std::vector<int>{4};
    record.ContinueBossCount = 3;
    record.GameMarketData.emplace();
    record.GameMarketData->RefreshShopCount = 2;
    record.TotalRechargeData.emplace();
    record.TotalRechargeData->GotDailyFreeItem = true;
    const std::int64_t tomorrow = DayClock(2024, 3, 7, 9);
    FillCounters();
    // An entry has expired when its time is not later than now: tomorrow - 1 and tomorrow itself
    // go, tomorrow + 1 stays. Expired ids also leave Shops, while id 5 has no time and stays.
    record.ShopData->ShopTimes = Platform::OrderedMap<int, int>{{90102, static_cast<int>(tomorrow - 1)},
                                                                {90304, static_cast<int>(tomorrow + 1)},
                                                                {90303, static_cast<int>(tomorrow)}};
    record.ShopData->Shops = Platform::OrderedMap<int, int>{{90102, 1}, {90304, 1}, {90303, 1}, {5, 1}};

    // Only 23 hours after the login, so the calendar date decides and not a full day gone by.
    // Thursday is in the same week, which keeps the weekly counters.
    SetNow(tomorrow);
    m_Data->LoginCheck();
    EXPECT_TRUE(record.AssignmentDaily->empty());
    EXPECT_TRUE(record.AssignmentDailyReceives->empty());
    EXPECT_TRUE(record.AssignmentMineDaily->empty());
    EXPECT_TRUE(record.AssignmentMineDailyReceives->empty());
    EXPECT_TRUE(record.AdData->SeeDays->empty());
    EXPECT_EQ(*record.AdData->SeeTimes, (Platform::OrderedMap<int, int>{{102, 7}}));
    EXPECT_TRUE(record.TurntableData->RecIds->empty());
    EXPECT_EQ(record.ContinueBossCount, 0);
    EXPECT_EQ(record.GameMarketData->RefreshShopCount, 0);
    EXPECT_FALSE(record.TotalRechargeData->GotDailyFreeItem);
    EXPECT_TRUE(DaysCleared());
    EXPECT_FALSE(WeeksCleared());
    EXPECT_EQ(*record.ShopData->ShopTimes,
              (Platform::OrderedMap<int, int>{{90304, static_cast<int>(tomorrow + 1)}}));
    EXPECT_EQ(*record.ShopData->Shops, (Platform::OrderedMap<int, int>{{90304, 1}, {5, 1}}));
}

struct LoginGapCase
{
    const char* name;
    std::int64_t lastReset;
    std::int64_t now;
    bool weekReset;
    bool monthReset;
};

class LoginGapTest : public DayChangeTest, public testing::WithParamInterface<LoginGapCase>
{
};

// The week (Monday to Sunday) and the month of the last reset decide, not whether this login falls
// on a Monday or the 1st: a player who skips those days still gets the new period's counters.
TEST_P(LoginGapTest, WeekAndMonthResetsFollowTheLastReset)
{
    LogCapture log;
    Record().DayResetTime = static_cast<int>(GetParam().lastReset);
    FillCounters();
    SetNow(GetParam().now);
    m_Data->LoginCheck();
    EXPECT_TRUE(DaysCleared());
    EXPECT_EQ(WeeksCleared(), GetParam().weekReset);
    EXPECT_EQ(MonthsCleared(), GetParam().monthReset);
    EXPECT_EQ(log.Count(Platform::LogType::Log, WeekResetLine), GetParam().weekReset ? 1 : 0);
}

// SundayToTuesday skips the Monday and still resets the week. SameWeekdayAYearLater goes from a
// Thursday in March to another, so comparing only weekday or month number would miss it. The last
// case has two seconds between its times, and in UTC both fall on 31 March, so the change shows
// only in UTC+8.
INSTANTIATE_TEST_SUITE_P(
    Gaps, LoginGapTest,
    testing::Values(
        LoginGapCase{"SundayToTuesday", DayClock(2024, 3, 3, 20), DayClock(2024, 3, 5, 8), true, false},
        LoginGapCase{"TuesdayToThursday", DayClock(2024, 3, 5, 8), DayClock(2024, 3, 7, 8), false, false},
        LoginGapCase{"LastOfJanuaryToSecondOfFebruary", DayClock(2024, 1, 31, 8), DayClock(2024, 2, 2, 8),
                     false, true},
        LoginGapCase{"SundayToMondayTheFirst", DayClock(2024, 3, 31, 23), DayClock(2024, 4, 1, 0), true,
                     true},
        LoginGapCase{"SameWeekdayAYearLater", DayClock(2023, 3, 9, 8), DayClock(2024, 3, 7, 8), true, true},
        LoginGapCase{"OneSecondPastMidnightUtcPlus8", DayClock(2024, 3, 31, 23, 59, 59),
                     DayClock(2024, 4, 1, 0, 0, 1), true, true}),
    [](const auto& test) { return std::string(test.param.name); });

struct PayingDaysCase
{
    const char* name;
    int paidDays;
    std::int64_t recordTime;
    bool reset;
};

class PayingDaysTest : public DayChangeTest, public testing::WithParamInterface<PayingDaysCase>
{
};

// A reset needs both a count of 15 and a record time on an earlier day. With now at 09:00 on 7
// March, 15 days recorded at 01:00 that morning stay, and so do their rewards.
TEST_P(PayingDaysTest, CountStartsAgainFromFifteenDays)
{
    LogCapture log;
    const std::int64_t tomorrow = DayClock(2024, 3, 7, 9);
    AccountData& record = Record();
    record.SecretShopData.emplace();
    record.SecretShopData->IapTotal6Cnt = GetParam().paidDays;
    record.SecretShopData->IapTotalRecordTime = static_cast<int>(GetParam().recordTime);
    record.SecretShopData->IapTotalRewards = std::vector<int>{1, 2};
    SetNow(tomorrow);
    m_Data->LoginCheck();
    EXPECT_EQ(record.SecretShopData->IapTotal6Cnt, GetParam().reset ? 0 : GetParam().paidDays);
    EXPECT_EQ(record.SecretShopData->IapTotalRewards->empty(), GetParam().reset);
    EXPECT_EQ(log.Count(Platform::LogType::Log, PayingDaysLine), GetParam().reset ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, PayingDaysTest,
    testing::Values(PayingDaysCase{"FourteenDays", 14, DayClock(2024, 3, 6, 9), false},
                    PayingDaysCase{"FifteenDaysLastPaidYesterday", 15, DayClock(2024, 3, 6, 9), true},
                    PayingDaysCase{"FifteenDaysPaidToday", 15, DayClock(2024, 3, 7, 1), false}),
    [](const auto& test) { return std::string(test.param.name); });

// The game left running for ten weeks over three month ends: the day change runs once at every
// UTC+8 midnight, the weekly one only at Monday's and the monthly one only at the 1st's.
TEST_F(DayChangeTest, RunningGameChangesTheDayOncePerDayForWeeksAndMonths)
{
    LogCapture log;
    FillCounters();
    const std::int64_t end = DayClock(2024, 5, 15, 12);
    std::vector<DateTime> changes;
    int lastReset = Record().DayResetTime;
    while (TimeHelper::GetTimeStamp() < end)
    {
        // Steps of 15 minutes bring the clock past midnight by less than an hour, which the Hour
        // check below relies on. A changed DayResetTime is the sign that the day change ran.
        Step(900.0);
        if (Record().DayResetTime == lastReset)
        {
            continue;
        }
        lastReset = Record().DayResetTime;
        const DateTime day = TimeHelper::GetDateTimeCn(lastReset);
        ASSERT_LT(day.Hour(), 1) << "late day change";
        ASSERT_TRUE(DaysCleared());
        ASSERT_EQ(WeeksCleared(), day.IsoWeekday() == 1) << day.Month() << "-" << day.Day();
        ASSERT_EQ(MonthsCleared(), day.Day() == 1) << day.Month() << "-" << day.Day();
        changes.push_back(day.Date());
        // Filled again after each change, so that the next one shows which periods it cleared
        // itself.
        FillCounters();
    }
    // 2024-03-07 to 2024-05-15, both included.
    ASSERT_EQ(changes.size(), 70u);
    // The right total could still hide a day done twice and another skipped, so neighbours must be
    // exactly one day apart.
    for (std::size_t i = 1; i < changes.size(); ++i)
    {
        ASSERT_EQ(changes[i], changes[i - 1].AddDays(1));
    }
    EXPECT_EQ(changes.front(), DateTime::FromCivil(2024, 3, 7));
    EXPECT_EQ(log.Count(Platform::LogType::Log, DayResetLine), 70);
    // The Mondays are 11, 18 and 25 March, 1, 8, 15, 22 and 29 April, and 6 and 13 May.
    EXPECT_EQ(log.Count(Platform::LogType::Log, WeekResetLine), 10);
    EXPECT_EQ(m_Engine->Delayed().Cancel(DayChangeCall), 1);
}

TEST_F(DayChangeTest, DayBoundaryRunsOnRealTimeWhateverTheTimeScale)
{
    // Scaled game time stands still at 0, so a delayed call counted in it would never come due.
    // The step of 14 hours and one minute leads from 10:00 to just past midnight.
    m_Engine->GetTime().SetTimeScale(0.0);
    FillCounters();
    Step(14 * 3600.0 + 60.0);
    EXPECT_EQ(TimeHelper::GetDateTimeCn(Record().DayResetTime).Date(), DateTime::FromCivil(2024, 3, 7));
    EXPECT_TRUE(DaysCleared());
}

}  // namespace
}  // namespace Ostrand::Game
