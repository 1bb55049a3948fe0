/*
 * Converts between calendar dates and a count of seconds from 1970-01-01, without time zones.
 * FromCivil goes from date to day number to seconds; Year, Month and Day each go back from
 * m_Seconds through DayNumber and CivilFromDays, so they repeat the whole conversion on every
 * call. Both directions count years from March and must share the same constants.
 */
#include "core/util/DateTime.h"

namespace Ostrand::Game
{

namespace
{

// Floor division, so dates before 1970 fall on the right day.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b)
{
    // C++ division rounds toward zero: -1 / 86400 gives 0 with remainder -1, which is corrected to
    // -1.
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Days since 1970-01-01 of a proleptic Gregorian date (years counted from March so the leap day
// comes last).
std::int64_t DaysFromCivil(std::int64_t year, std::int64_t month, std::int64_t day)
{
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = FloorDiv(year, 400);
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t monthFromMarch = month > 2 ? month - 3 : month + 9;
    // Gives the days before each month from March: 0 for March, 155 / 5 = 31 for April.
    const std::int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 400 years hold 146097 days; 719468 moves day zero from 0000-03-01 to 1970-01-01.
    return era * 146097 + dayOfEra - 719468;
}

struct Civil
{
    int year;
    int month;
    int day;
};

Civil CivilFromDays(std::int64_t days)
{
    days += 719468;
    const std::int64_t era = FloorDiv(days, 146097);
    const std::int64_t dayOfEra = days - era * 146097;
    // Takes the leap days out first so that dividing by 365 gives whole years, from 0 to 399.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    const std::int64_t day = dayOfYear - (153 * monthFromMarch + 2) / 5 + 1;
    const std::int64_t month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;
    const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return {static_cast<int>(year), static_cast<int>(month), static_cast<int>(day)};
}

}  // namespace

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second)
{
    // Months outside 1-12 carry into the year first; days, hours ... then add up as plain seconds.
    const std::int64_t monthIndex = static_cast<std::int64_t>(month) - 1;
    // Month 0 has index -1, which floors to the year before and month 12; month 13 becomes January
    // of the next year.
    const std::int64_t fullYear = year + FloorDiv(monthIndex, 12);
    const std::int64_t monthOfYear = monthIndex - FloorDiv(monthIndex, 12) * 12 + 1;
    // February 30 of a common year becomes March 2, as day only adds to the first of the month.
    const std::int64_t days = DaysFromCivil(fullYear, monthOfYear, 1) + day - 1;
    return FromSeconds(days * 86400 + static_cast<std::int64_t>(hour) * 3600 +
                       static_cast<std::int64_t>(minute) * 60 + second);
}

std::int64_t DateTime::DayNumber() const
{
    return FloorDiv(m_Seconds, 86400);
}

int DateTime::Year() const
{
    return CivilFromDays(DayNumber()).year;
}

int DateTime::Month() const
{
    return CivilFromDays(DayNumber()).month;
}

int DateTime::Day() const
{
    return CivilFromDays(DayNumber()).day;
}

int DateTime::IsoWeekday() const
{
    // 1970-01-01 was a Thursday (4).
    const std::int64_t weekday = (DayNumber() % 7 + 7 + 3) % 7;  // 0 Monday
    return static_cast<int>(weekday) + 1;
}

bool DateTime::IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month)
{
    static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Keeps Days[month - 1] within its twelve entries.
    if (month < 1 || month > 12)
    {
        return 0;
    }
    return month == 2 && IsLeapYear(year) ? 29 : Days[month - 1];
}

}  // namespace Ostrand::Game
