/*
 * Turns unix seconds into date-times and back, finds day, week and month boundaries and writes
 * durations as text. Questions about "now" go through GetTimeStamp, so a change from client to
 * server time moves them together. The boundary methods first shift the instant onto a clock eight
 * hours ahead of UTC, then compare or subtract plain date parts. The only state is the optional
 * fixed device offset, which affects device-local date-times and not the boundaries.
 */
#include "core/util/TimeHelper.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <initializer_list>

#include "core/l10n/L10nHelper.h"
#include "net/TimeMgr.h"
#include "platform/Engine.h"
#include "platform/Format.h"
#include "platform/Log.h"

namespace Ostrand::Game
{

namespace
{

std::optional<int> fixedUtcOffset;

constexpr DateTime Epoch1970 = DateTime::FromSeconds(0);
// Reads 08:00:00 on 1970-01-01, so adding unix seconds lands directly on the day clock and
// subtracting it gives unix seconds back.
constexpr DateTime Epoch1970Cn = DateTime::FromSeconds(TimeHelper::DayClockOffsetSeconds);

// The Monday that starts the week of a date.
std::int64_t WeekKey(const DateTime& dateTime)
{
    // Day 0 is a Thursday, so its key is 0 - 3 = -3, and Sunday, day 3, gives 3 - 6 = -3 as well.
    // The following Monday, day 4, gives 4.
    return dateTime.DayNumber() - (dateTime.IsoWeekday() - 1);
}

std::int64_t MonthKey(const DateTime& dateTime)
{
    // The year is part of the number so that the same month of two years differs: December 2024
    // gives 24300 and January 2025 gives 24301.
    return static_cast<std::int64_t>(dateTime.Year()) * 12 + dateTime.Month();
}

}  // namespace

std::int64_t TimeHelper::GetTimeStamp()
{
    if (const TimeMgr* timeMgr = TimeMgr::Instance())
    {
        const std::int64_t server = timeMgr->ServerTimeStamp();
        return server != -1 ? server : timeMgr->ClientTimeStamp();
    }
    // Before the game states made TimeMgr: the device's universal time.
    if (const Platform::Engine* engine = Platform::Engine::Current())
    {
        return static_cast<std::int64_t>(std::floor(engine->Clock().UtcNow()));
    }
    return 0;
}

DateTime TimeHelper::GetDateTime(std::int64_t timeStamp)
{
    // The offset is looked up for the instant itself, not for now, so a summer date read in winter
    // keeps its summer time.
    return Epoch1970.AddSeconds(timeStamp + DeviceUtcOffset(timeStamp));
}

DateTime TimeHelper::GetDateTimeCn(std::int64_t timeStamp)
{
    return Epoch1970Cn.AddSeconds(timeStamp);
}

DateTime TimeHelper::DateTimeNowCn()
{
    return GetDateTimeCn(GetTimeStamp());
}

DateTime TimeHelper::GetDateTimeNow(std::int64_t /*timeStamp*/)
{
    return GetDateTime(GetTimeStamp());
}

int TimeHelper::GetTimeStamp(const DateTime& dateTime)
{
    return static_cast<int>(dateTime.Seconds() - Epoch1970.Seconds());
}

int TimeHelper::GetTimeStampCn(const DateTime& dateTime)
{
    return static_cast<int>(dateTime.Seconds() - Epoch1970Cn.Seconds());
}

bool TimeHelper::IsToday(std::int64_t timeStamp)
{
    return GetDateTimeCn(timeStamp).Date() == DateTimeNowCn().Date();
}

bool TimeHelper::IsThisWeek(std::int64_t timeStamp)
{
    return WeekKey(GetDateTimeCn(timeStamp)) == WeekKey(DateTimeNowCn());
}

bool TimeHelper::IsThisMonth(std::int64_t timeStamp)
{
    return MonthKey(GetDateTimeCn(timeStamp)) == MonthKey(DateTimeNowCn());
}

int TimeHelper::GetDayInterval()
{
    const DateTime now = DateTimeNowCn();
    const DateTime tomorrow = now.Date().AddDays(1);
    return static_cast<int>(tomorrow.Seconds() - now.Seconds());
}

int TimeHelper::GetWeekEndInterval()
{
    const DateTime now = DateTimeNowCn();
    const DateTime monday = now.Date().AddDays(-(now.IsoWeekday() - 1));
    // Six days and 86399 seconds after Monday's midnight is Sunday 23:59:59, so the interval is 0
    // in the last second of the week, where GetDayInterval gives 1.
    const DateTime weekEnd = monday.AddDays(6).AddSeconds(SecondsPerDay - 1);
    const std::int64_t interval = weekEnd.Seconds() - now.Seconds();
    Platform::Log::Info(Platform::Format::Composite("{0}天 {1}小时 {2}分钟 {3}秒", interval / 86400,
                                                    interval / 3600 % 24, interval / 60 % 60, interval % 60));
    return static_cast<int>(interval);
}

int TimeHelper::GetCurrentMonthDaysCount()
{
    const DateTime now = DateTimeNowCn();
    const int days = DateTime::DaysInMonth(now.Year(), now.Month());
    Platform::Log::Info(Platform::Format::Composite("{0}月有{1}天", now.Month(), days));
    return days;
}

int TimeHelper::GetCurrDayYMD()
{
    // Converting the day-clock midnight back takes off the eight hours: the date 1970-01-02 gives
    // 86400 - 28800 = 57600.
    return GetTimeStampCn(DateTimeNowCn().Date());
}

namespace
{

// Non-negative fields as "{0:00}:{1:00}..." writes them (two digits at least), without the general
// formatter: the countdowns ask for this every second.
std::string ClockFields(std::initializer_list<long long> fields)
{
    // The longest call passes four fields; even at 19 digits each, with three colons and the
    // terminator, they take 80 characters.
    char buffer[96];
    std::size_t length = 0;
    for (long long field : fields)
    {
        const int written = std::snprintf(buffer + length, sizeof(buffer) - length, length == 0 ? "%02lld" : ":%02lld", field);
        length += written > 0 ? std::size_t(written) : 0;
    }
    return std::string(buffer, length);
}

}  // namespace

std::string TimeHelper::Seconds2ClockTime(int seconds)
{
    const int hours = seconds / 3600;
    const int minutes = seconds / 60 % 60;
    if (hours <= 0)
    {
        // Negative input lands in this branch too, as its hours are never above 0, and ClockFields
        // takes only non-negative fields.
        if (seconds >= 0)
        {
            return ClockFields({minutes, seconds % 60});
        }
        return Platform::Format::Composite("{0:00}:{1:00}", minutes, seconds % 60);
    }
    return ClockFields({hours, minutes, seconds % 60});
}

std::string TimeHelper::Seconds2ClockTime(std::int64_t seconds)
{
    if (seconds < SecondsPerDay)
    {
        return Seconds2ClockTime(static_cast<int>(seconds));
    }
    return ClockFields({seconds / 86400, seconds / 3600 % 24, seconds / 60 % 60, seconds % 60});
}

std::string TimeHelper::GetLanguageDay()
{
    return L10nHelper::GetLanguage(601004);
}

std::string TimeHelper::GetLanguageHours()
{
    return L10nHelper::GetLanguage(601001);
}

std::string TimeHelper::GetLanguageMinute()
{
    return L10nHelper::GetLanguage(601002);
}

std::string TimeHelper::GetLanguageSecond()
{
    return L10nHelper::GetLanguage(601003);
}

std::string TimeHelper::Seconds2MaxUnit(int seconds)
{
    return Seconds2MaxUnit(static_cast<std::int64_t>(seconds));
}

std::string TimeHelper::Seconds2MaxUnit(std::int64_t seconds)
{
    if (seconds >= SecondsPerDay)
    {
        return Platform::Format::Composite("{0}{1}", seconds / 86400, GetLanguageDay());
    }
    // Less than a day is left here. The first unit that reaches 1 wins and the rest is dropped:
    // 5400 seconds read as 1 hour. 0 falls through to the seconds.
    if (seconds / 3600 % 24 >= 1)
    {
        return Platform::Format::Composite("{0}{1}", seconds / 3600 % 24, GetLanguageHours());
    }
    if (seconds / 60 % 60 >= 1)
    {
        return Platform::Format::Composite("{0}{1}", seconds / 60 % 60, GetLanguageMinute());
    }
    return Platform::Format::Composite("{0}{1}", seconds % 60, GetLanguageSecond());
}

std::string TimeHelper::Seconds2MaxUnit2(int seconds)
{
    std::string text;
    bool oneWritten = false;
    if (seconds >= SecondsPerDay)
    {
        text += Platform::Format::Composite("{0}{1} ", seconds / 86400, GetLanguageDay());
        oneWritten = true;
    }
    if (seconds / 3600 % 24 >= 1)
    {
        text += Platform::Format::Composite("{0}{1} ", seconds / 3600 % 24, GetLanguageHours());
        if (oneWritten)
        {
            // Two units are written, so the remainder is dropped: 90061 seconds stop at 1 day and
            // 1 hour.
            return text;
        }
        oneWritten = true;
    }
    if (seconds / 60 % 60 >= 1)
    {
        text += Platform::Format::Composite("{0}{1} ", seconds / 60 % 60, GetLanguageMinute());
        if (oneWritten)
        {
            return text;
        }
    }
    // Reached with at most one larger unit written, and adds the seconds even at 0: 3600 gives 1
    // hour and 0 seconds.
    return text + Platform::Format::Composite("{0}{1}", seconds % 60, GetLanguageSecond());
}

void TimeHelper::SetDeviceUtcOffset(std::optional<int> seconds)
{
    fixedUtcOffset = seconds;
}

int TimeHelper::DeviceUtcOffset(std::int64_t timeStamp)
{
    if (fixedUtcOffset)
    {
        return *fixedUtcOffset;
    }
    const std::time_t instant = static_cast<std::time_t>(timeStamp);
    std::tm local{};
    if (localtime_r(&instant, &local) == nullptr)
    {
        return 0;
    }
    // Seconds east of UTC, with daylight saving included when it applies at that instant.
    return static_cast<int>(local.tm_gmtoff);
}

}  // namespace Ostrand::Game
