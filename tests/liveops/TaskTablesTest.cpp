// The builder refuses task rows that no listener would ever move, so a list cannot get stuck on its
// data; the default data passes.
#include <gtest/gtest.h>

#include "TaskFixture.h"

namespace Ostrand::Game
{
namespace
{

using namespace Testing;

// Runs the config builder over whole sets of task tables and looks at the problem texts it
// returns. The default data must give none; each bad case then swaps a single table in a copy of
// that data and expects a certain text among the problems. Matching is by substring, so the
// builder may put a table name in front or report further problems without failing a case.
bool AnyContains(const std::vector<std::string>& problems, const std::string& part)
{
    for (const std::string& problem : problems)
    {
        if (problem.find(part) != std::string::npos)
        {
            return true;
        }
    }
    return false;
}

TEST(TaskTablesTest, TheDefaultTaskDataPasses)
{
    // Comparing with an empty list, instead of testing for emptiness, makes a failure print the
    // unexpected problems.
    EXPECT_EQ(TestCfg::BuildProblems(DefaultData()), std::vector<std::string>{});
}

// Some cases need several rows because the fault lies between them: ids 1 and 3 give "expected 2,
// found 3", and a grow-up list of 5 and 7 asks for 6, the number after the row before.
TEST(TaskTablesTest, RowsNoListenerMovesAreRefused)
{
    struct Case
    {
        const char* table;
        std::vector<json> rows;
        const char* problem;
    } cases[] = {
        // The default common table passes over SeeAd and AttributePoint rows after the first.
        {"output_tbassignment", {MainRow(1, "Adverture", 1), MainRow(2, "SeeAd", 1), MainRow(3, "DayTask", 1)},
         "row 3: field TaskActionType: the main chain does not handle DayTask rows"},
        {"output_tbassignment", {MainRow(1, "AttributePoint", 1)}, "the progress rule does not judge AttributePoint"},
        {"output_tbassignment", {MainRow(1, "ShopGet", 1, {{"PropsType", "MagicGearTicket"}})},
         "ShopGet counts summon experience only under Gear, Skill or Pet, found MagicGearTicket"},
        {"output_tbassignment", {MainRow(1, "Dungeon", 1)}, "main-stage passes are not counted under Dungeon"},
        {"output_tbassignment", {MainRow(1, "Enemy", 1), MainRow(3, "Enemy", 1)}, "expected 2, found 3"},
        {"output_tbassignmentday", {DayRow(1, "MineTile", 1)}, "the daily listener never counts MineTile"},
        {"output_tbassignmentdaymine", {DayRow(1, "MineTile", 1)}, "the mine daily listener never counts MineTile"},
        {"output_tbassignmentdiary", {DiaryRow(1, 1, "SeeAd", 1)}, "the progress rule does not judge SeeAd"},
        {"output_tbassignmentdiary", {DiaryRow(1, 1, "OpenFlyingChests", 1)},
         "no event counts the diary's OpenFlyingChests rows"},
        {"output_tbassignmentdiary", {DiaryRow(1, 8, "Enemy", 1)}, "a diary day runs from 1 to the run's 7 days"},
        {"output_tbassignmentdiary", {DiaryRow(1, 1, "WeeklyLogins", 9)}, "a WeeklyLogins row names a day"},
        {"output_tbassignmentgrowup", {GrowUpRow(5, "Adverture", 1), GrowUpRow(7, "Adverture", 2)},
         "expected 6, found 7"},
        {"output_tbassignmentgrowup", {GrowUpRow(1, "SeeAd", 1)}, "the progress rule does not judge SeeAd"},
    };
    for (const Case& c : cases)
    {
        // A new copy for each case keeps the bad table of one case out of the next.
        std::map<std::string, std::string> sources = DefaultData();
        sources[c.table] = Source(c.rows);
        const std::vector<std::string> problems = TestCfg::BuildProblems(sources);
        EXPECT_TRUE(AnyContains(problems, c.problem)) << c.table << ": " << c.problem;
    }
}

}  // namespace
}  // namespace Ostrand::Game
