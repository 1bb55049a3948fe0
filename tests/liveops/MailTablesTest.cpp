// The builder refuses mail rows the day's step could never post, and passes the default mails.
#include <gtest/gtest.h>

#include "TaskFixture.h"

namespace Ostrand::Game
{
namespace
{

using namespace Testing;

// Fills a complete mail row and varies just SendType and SaveTime, so whatever the builder objects
// to must come from one of those two values.
json MailRow(int sendType, int saveTime)
{
    return json{{"Id", 1},        {"MailType", "Free"}, {"Condition", nullptr}, {"SendType", sendType},
                {"SaveTime", saveTime}, {"Title", 0},    {"Content", 0},        {"Rewards", json::array()}};
}

TEST(MailTablesTest, WeekdaysOutsideTheWeekAndNegativeLivesAreRefused)
{
    struct Case
    {
        json Row;
        const char* Problem;  // empty: accepted
    } cases[] = {
        {MailRow(0, 0), ""},
        {MailRow(7, 60), ""},
        {MailRow(8, 60), "SendType must be 0 (every day) or a weekday 1 to 7, found 8"},
        {MailRow(-1, 60), "found -1"},
        {MailRow(1, -5), "SaveTime must not be negative, found -5"},
    };
    for (const Case& c : cases)
    {
        // Starting from the default data and replacing just the mail table means an accepted row
        // also shows that those defaults build without a problem.
        std::map<std::string, std::string> sources = DefaultData();
        sources["output_tbmail"] = Source({c.Row});
        const std::vector<std::string> problems = TestCfg::BuildProblems(sources);
        if (std::string(c.Problem).empty())
        {
            EXPECT_EQ(problems, std::vector<std::string>{}) << c.Row.dump();
            continue;
        }
        // One bad value must give exactly one problem; the assertion also ends the test before
        // problems[0] would be read from an empty list.
        ASSERT_EQ(problems.size(), 1u) << c.Row.dump();
        EXPECT_NE(problems[0].find(c.Problem), std::string::npos) << problems[0];
    }
}

}  // namespace
}  // namespace Ostrand::Game
