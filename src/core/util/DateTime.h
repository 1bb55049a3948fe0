#pragma once

#include <compare>
#include <cstdint>

namespace Ostrand::Game
{

// A calendar date and time of day in whole seconds, with no time zone attached: which clock it
// reads (the device's, the game's day clock) is up to whoever made it.
class DateTime
{
public:
    constexpr DateTime() = default;
    // Seconds since 1970-01-01 00:00:00 of the same clock.
    static constexpr DateTime FromSeconds(std::int64_t seconds)
    {
        DateTime dateTime;
        dateTime.m_Seconds = seconds;
        return dateTime;
    }
    // Month 1-12, day 1-31; out-of-range parts roll over as in plain arithmetic.
    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    constexpr std::int64_t Seconds() const { return m_Seconds; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(SecondOfDay() / 3600); }
    int Minute() const { return static_cast<int>(SecondOfDay() / 60 % 60); }
    int Second() const { return static_cast<int>(SecondOfDay() % 60); }
    // Monday 1 ... Sunday 7.
    int IsoWeekday() const;
    // Days since 1970-01-01 (negative before it).
    std::int64_t DayNumber() const;

    // Midnight of the same date.
    DateTime Date() const { return FromSeconds(DayNumber() * 86400); }
    DateTime AddDays(std::int64_t days) const { return FromSeconds(m_Seconds + days * 86400); }
    DateTime AddSeconds(std::int64_t delta) const { return FromSeconds(m_Seconds + delta); }

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    friend constexpr auto operator<=>(const DateTime&, const DateTime&) = default;

private:
    std::int64_t SecondOfDay() const { return m_Seconds - DayNumber() * 86400; }

    std::int64_t m_Seconds = 0;
};

}  // namespace Ostrand::Game
