// The builder refuses pass quests the pass could never count or grant, pools too small for a
// season's draw and lengths that end a season or quest at once; it passes the default pass tables.
#include <gtest/gtest.h>

#include "TaskFixture.h"

namespace Ostrand::Game
{
namespace
{

using namespace Testing;

// Builds a quest row that is valid with the defaults, so each refused case can spoil a single
// field. The PropsType default of Gold passes for the other actions; only ShopGetStart needs it to
// name a machine.
json QuestRow(int id, const std::string& limit, const std::string& action, int numRequire = 5,
              const std::string& props = "Gold", int rewardProps = Props::Gem)
{
    return {{"Id", id},
            {"LockCfg", NoLock()},
            {"TaskLimitType", limit},
            {"ReceiveType", "None"},
            {"NumRequire", numRequire},
            {"TaskActionType", action},
            {"EquipmentType", "Weapon"},
            {"StatsType", "ATK"},
            {"PropsType", props},
            {"StageType", "Main"},
            {"Reward", Reward(rewardProps, 10)}};
}

// Three day and two week quests the pass counts, then `extra`.
std::string Pool(std::vector<json> extra)
{
    // Exactly the 3 Day and 2 Week quests a season draws. A row added to them can't make the pool
    // too small, so a case reports the fault of its own row and nothing else.
    std::vector<json> rows = {QuestRow(1, "Day", "Enemy"), QuestRow(2, "Day", "SeeAdStart"),
                              QuestRow(3, "Day", "MineTileStart"), QuestRow(11, "Week", "WeeklyLogins"),
                              QuestRow(12, "Week", "ShopGetStart", 5, "Pet")};
    rows.insert(rows.end(), extra.begin(), extra.end());
    return Source(rows);
}

// Builds the default data with only the quest table replaced. The first two cases are accepted and
// show that the base pool, and a further countable quest, raise no problem of their own.
TEST(PassCardTablesTest, QuestsThePassCannotUseAreRefused)
{
    struct Case
    {
        std::string Quests;
        const char* Problem;  // empty: accepted
    } cases[] = {
        {Pool({}), ""},
        {Pool({QuestRow(4, "Day", "DungeonStart")}), ""},
        {Pool({QuestRow(4, "Day", "Adverture")}), "the pass card counts no Adverture"},
        {Pool({QuestRow(4, "Week", "ShopGetStart", 5, "Gold")}), "names the Gear, Skill or Pet machine, found Gold"},
        {Pool({QuestRow(4, "Day", "Enemy", 0)}), "NumRequire must be 1 or more, found 0"},
        {Pool({QuestRow(4, "Day", "Enemy", 5, "Gold", 987654)}), "no row 987654 in"},
        {Pool({QuestRow(4, "Day", "Enemy", 5, "Gold", 0)}), "a quest grants a prop"},
        {Source({QuestRow(1, "Day", "Enemy"), QuestRow(2, "Day", "Enemy"), QuestRow(11, "Week", "Enemy"),
                 QuestRow(12, "Week", "Enemy")}),
         "a season draws 3 Day and 2 Week quests; the table holds 2 and 2"},
    };
    for (const Case& c : cases)
    {
        std::map<std::string, std::string> sources = DefaultData();
        sources["purchase_tbpasscardquest"] = c.Quests;
        const std::vector<std::string> problems = TestCfg::BuildProblems(sources);
        if (std::string(c.Problem).empty())
        {
            EXPECT_EQ(problems, std::vector<std::string>{}) << c.Quests;
            continue;
        }
        // Exactly one problem is required, so a bad row must be neither reported twice nor set off
        // further messages. In the last case only the Day pool is short, 2 of 3, yet the single
        // message gives both counts.
        ASSERT_EQ(problems.size(), 1u) << c.Quests;
        EXPECT_NE(problems[0].find(c.Problem), std::string::npos) << problems[0];
    }
}

// Zero is the edge value: a length must be above it, so 0 is the largest whole number refused.
// Each field is spoilt alone, in a fresh copy of the default data, and must be named in the one
// problem reported.
TEST(PassCardTablesTest, SeasonAndQuestLengthsAndLevelRewardsAreChecked)
{
    for (const char* field : {"PassCardDays", "PassCardQuestDayTime", "PassCardQuestWeekTime"})
    {
        std::map<std::string, std::string> sources = DefaultData();
        json common = json::parse(sources["global_tbcommon"]);
        common["rows"][0][field] = 0;
        sources["global_tbcommon"] = common.dump();
        const std::vector<std::string> problems = TestCfg::BuildProblems(sources);
        ASSERT_EQ(problems.size(), 1u) << field;
        EXPECT_NE(problems[0].find(std::string(field) + " must be above 0, found 0"), std::string::npos)
            << problems[0];
    }
    // Starts again from the default data, so the zero lengths above don't add problems to this
    // case.
    std::map<std::string, std::string> sources = DefaultData();
    json levels = json::parse(sources["purchase_tbpasscard"]);
    // Points the premium reward of the second level at a prop id with no row. The problem must
    // name the nested field, so that whoever edits the table can find the cell.
    levels["rows"][1]["HighReward"]["DropsId"] = 987654;
    sources["purchase_tbpasscard"] = levels.dump();
    const std::vector<std::string> problems = TestCfg::BuildProblems(sources);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("HighReward.DropsId"), std::string::npos) << problems[0];
}

}  // namespace
}  // namespace Ostrand::Game
