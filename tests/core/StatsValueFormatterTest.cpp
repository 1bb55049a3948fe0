/*
 * Formats one stored value for each stat in the table and compares the text, naming the stat on a
 * mismatch.
 */
#include <gtest/gtest.h>

#include "core/util/StatsValueFormatter.h"

namespace Ostrand::Game
{
namespace
{

TEST(StatsValueFormatterTest, EachStatInItsForm)
{
    // Percentages are stored in hundredths: 123456 is 1234.56%, shortened to 1.23A%. Speeds are
    // divided by 10000 and cut to two decimals, so 12345 gives 1.23.
    struct Case
    {
        Cfg::StatsType type;
        long long value;
        const char* text;
    };
    const Case cases[] = {
        {Cfg::StatsType::CHC, 1500, "15%"},
        {Cfg::StatsType::CHD, 25050, "250.5%"},
        {Cfg::StatsType::DS, 123456, "1.23A%"},
        {Cfg::StatsType::TS, 0, "0%"},
        {Cfg::StatsType::ASPD, 15000, "1.50"},
        {Cfg::StatsType::ASPDPet, 12345, "1.23"},
        {Cfg::StatsType::BattleTimeLimit, 1800000, "180"},
        {Cfg::StatsType::ATK, 1500000, "1.5B"},
        {Cfg::StatsType::BasicATK, 999, "999"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(StatsValueFormatter::Format(c.type, c.value), c.text) << Cfg::EnumToString(c.type);
    }
}

}  // namespace
}  // namespace Ostrand::Game
