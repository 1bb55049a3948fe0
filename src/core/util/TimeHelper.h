#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/util/DateTime.h"

namespace Ostrand::Game
{

// How every rule and screen reads the time: now in unix seconds (the server's clock once known),
// the game's day clock that decides when a day, a week (Monday) and a month begin, countdowns to
// those boundaries and the texts of durations.
//
// The day clock is UTC+8 on every device: a game day begins at 16:00 UTC wherever the player is,
// and moving the device's time zone moves no reset.
class TimeHelper
{
public:
    TimeHelper() = delete;

    static constexpr std::int64_t DayClockOffsetSeconds = 8 * 3600;
    static constexpr std::int64_t SecondsPerDay = 86400;

    // Now: TimeMgr's server time when known, else its client time.
    static std::int64_t GetTimeStamp();

    // The device's local date-time of an instant.
    static DateTime GetDateTime(std::int64_t timeStamp);
    // The day-clock date-time of an instant.
    static DateTime GetDateTimeCn(std::int64_t timeStamp);
    static DateTime DateTimeNowCn();
    // Ignores its argument: the device's local date-time of now.
    static DateTime GetDateTimeNow(std::int64_t timeStamp);
    // Seconds from 1970-01-01 00:00:00 (respectively 08:00:00) to the date-time, no zone applied.
    static int GetTimeStamp(const DateTime& dateTime);
    static int GetTimeStampCn(const DateTime& dateTime);
    static int Day2Sceonds(int day) { return day * 86400; }

    // Whether the instant falls on today's day-clock date.
    static bool IsToday(std::int64_t timeStamp);
    // Whether the instant falls in the current day-clock week (Monday to Sunday), or month.
    static bool IsThisWeek(std::int64_t timeStamp);
    static bool IsThisMonth(std::int64_t timeStamp);
    // Seconds to the next day-clock midnight: 86400 at midnight down to 1.
    static int GetDayInterval();
    // Seconds to 23:59:59 of the Sunday that ends the current day-clock week; logs the interval.
    static int GetWeekEndInterval();
    // Days of the current day-clock month; logs them.
    static int GetCurrentMonthDaysCount();
    // The day key of per-day records: the unix time of the current day-clock date's midnight.
    static int GetCurrDayYMD();

    // "{0:00}:{1:00}" (minutes, seconds) below one hour, else "{0:00}:{1:00}:{2:00}" with the whole
    // hours (so 100 hours read 100:00:00; this form has no days).
    static std::string Seconds2ClockTime(int seconds);
    // Below a day as the int form; from a day on "{0:00}:{1:00}:{2:00}:{3:00}" (days, hours ...).
    static std::string Seconds2ClockTime(std::int64_t seconds);

    // The localised words for days, hours, minutes and seconds (texts 601004, 601001, 601002, 601003).
    static std::string GetLanguageDay();
    static std::string GetLanguageHours();
    static std::string GetLanguageMinute();
    static std::string GetLanguageSecond();
    // The largest non-zero unit only: "23" followed by the hours word.
    static std::string Seconds2MaxUnit(int seconds);
    static std::string Seconds2MaxUnit(std::int64_t seconds);
    // At most two units, each followed by a space except seconds ("1d 30s", "1h 1m ").
    static std::string Seconds2MaxUnit2(int seconds);

    // The device's offset from UTC in seconds; tests fix it (none: the system's zone rules).
    static void SetDeviceUtcOffset(std::optional<int> seconds);
    static int DeviceUtcOffset(std::int64_t timeStamp);
};

}  // namespace Ostrand::Game
