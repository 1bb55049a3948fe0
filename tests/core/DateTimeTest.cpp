/*
 * Checks that DateTime converts between calendar fields and Unix seconds without loss, first on
 * chosen dates and then by a round trip over every day from 1900 to 2299.
 */
#include <gtest/gtest.h>

#include "core/util/DateTime.h"

namespace Ostrand::Game
{
namespace
{

TEST(DateTimeTest, CivilDatesMatchUnixDays)
{
    const DateTime leapDay = DateTime::FromCivil(2024, 2, 29, 13, 14, 15);
    EXPECT_EQ(DateTime::FromCivil(2024, 3, 1).Seconds(), 1709251200);
    EXPECT_EQ(leapDay.Year(), 2024);
    EXPECT_EQ(leapDay.Month(), 2);
    EXPECT_EQ(leapDay.Day(), 29);
    EXPECT_EQ(leapDay.Hour(), 13);
    EXPECT_EQ(leapDay.Minute(), 14);
    EXPECT_EQ(leapDay.Second(), 15);
    EXPECT_EQ(leapDay.IsoWeekday(), 4);  // a Thursday
    EXPECT_EQ(leapDay.Date(), DateTime::FromCivil(2024, 2, 29));
    // Before 1970 the seconds are negative: this is -3600, which must round down to day -1.
    // Rounding towards zero would give 1 January.
    EXPECT_EQ(DateTime::FromCivil(1969, 12, 31, 23).Day(), 31);
    EXPECT_EQ(DateTime::FromCivil(1969, 12, 31).IsoWeekday(), 3);
    EXPECT_EQ(DateTime::FromCivil(2023, 13, 1), DateTime::FromCivil(2024, 1, 1));
}

TEST(DateTimeTest, EveryDayOfFourCenturiesReadsBack)
{
    // The first weekday comes from DateTime itself, so the loop proves the sequence; the known
    // Thursday above ties it to the real calendar.
    int expectedWeekday = DateTime::FromCivil(1900, 1, 1).IsoWeekday();
    for (int year = 1900; year < 2300; ++year)
    {
        for (int month = 1; month <= 12; ++month)
        {
            for (int day = 1; day <= DateTime::DaysInMonth(year, month); ++day)
            {
                const DateTime date = DateTime::FromCivil(year, month, day);
                ASSERT_EQ(date.Year(), year);
                ASSERT_EQ(date.Month(), month);
                ASSERT_EQ(date.Day(), day);
                ASSERT_EQ(date.IsoWeekday(), expectedWeekday);
                expectedWeekday = expectedWeekday % 7 + 1;
            }
        }
    }
    EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2000, 2), 29);
}

}  // namespace
}  // namespace Ostrand::Game
