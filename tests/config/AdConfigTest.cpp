/*
 * Checks how an accumulated experience value is turned into a reached reward step, and how a row
 * is found by its ad type. The ladder cases fill CfgAdConfig rows in memory, while the table cases
 * turn JSON rows from AdRow and Steps into table files and load them, so reading is checked along
 * with lookup.
 */
#include "BuiltTables.h"

#include "config/output/CfgAdConfig.h"

#include <gtest/gtest.h>

using namespace Cfg;
using namespace Cfg::Output;
using nlohmann::json;

namespace
{

json AdRow(int id, const char* adType, json steps)
{
    return {{"Id", id},
            {"AdType", adType},
            {"AdTime", 600},
            {"DayFreeCnt", 0},
            {"AdFirstFreeTime", 0},
            {"AdTimesLimit", 5},
            {"AdText", 0},
            {"AdRewards", std::move(steps)}};
}

// RewardNum is ten times the level, so a reward alone shows which step it came from: 20 means
// level 2.
json Steps(std::initializer_list<std::pair<int, int>> levelAndExp)
{
    // An explicit array keeps an empty ladder an empty list; a default json value would be null.
    json steps = json::array();
    for (auto [level, exp] : levelAndExp)
        steps.push_back({{"Level", level}, {"Exp", exp}, {"RewardNum", level * 10}});
    return steps;
}

}  // namespace

TEST(AdConfig, GetLvAndExpWalksTheRewardLadder)
{
    struct Case
    {
        // Each pair is a level and the Exp needed to leave it. With steps 3, 5 and 0, an exp of 7
        // pays the first 3 and leaves 4 of the 5 at level 2; 1000 ends at level 3 with the surplus
        // dropped to 0.
        std::vector<std::pair<int, int>> steps;
        int exp;
        int level;
        int currExp;
        bool completed;
    } cases[] = {
        {{{1, 3}, {2, 5}, {3, 0}}, 0, 1, 0, false},
        {{{1, 3}, {2, 5}, {3, 0}}, 3, 2, 0, false},
        {{{1, 3}, {2, 5}, {3, 0}}, 7, 2, 4, false},
        // A last step with Exp 0 is completed on arrival.
        {{{1, 3}, {2, 5}, {3, 0}}, 8, 3, 0, true},
        {{{1, 3}, {2, 5}, {3, 0}}, 1000, 3, 0, true},
        // A last step with Exp counts as completed once its own Exp is paid too.
        {{{1, 3}, {2, 5}}, 8, 2, 0, true},
        {{{1, 3}, {2, 5}}, 7, 2, 4, false},
        {{{1, 4}}, 3, 1, 3, false},
        {{{1, 4}}, 4, 1, 0, true},
        // An experience below the first step's Exp stays where it is, even a negative one.
        {{{1, 4}}, -2, 1, -2, false},
        {{{1, 3}, {2, 2147483647}}, -2147483647, 1, -2147483647, false},
    };
    for (const auto& c : cases)
    {
        CfgAdConfig row;
        for (auto [level, exp] : c.steps)
        {
            GradeReward step;
            step.Level = level;
            step.Exp = exp;
            row.AdRewards.push_back(step);
        }
        // No case expects -99, so a call that leaves currExp unwritten fails.
        int currExp = -99;
        const GradeReward* reached = nullptr;
        const bool completed = row.GetLvAndExp(c.exp, currExp, reached);
        // Stops the test here, since the next line dereferences the pointer.
        ASSERT_NE(reached, nullptr);
        EXPECT_EQ(reached->Level, c.level) << "exp " << c.exp;
        EXPECT_EQ(currExp, c.currExp) << "exp " << c.exp;
        EXPECT_EQ(completed, c.completed) << "exp " << c.exp;
    }
}

TEST(AdConfig, GetLvAndExpOfAnEmptyLadderFails)
{
    CfgAdConfig row;
    int currExp = 0;
    const GradeReward* reached = nullptr;
    // Even an exp of 0 throws, because there is no first step to report.
    EXPECT_THROW(row.GetLvAndExp(0, currExp, reached), std::out_of_range);
}

TEST(AdConfig, ReadsItsLadderFromTheTable)
{
    TestCfg::LoadedTables tables(TestCfg::BuildFiles(
        {{"output_tbadconfig",
          TestCfg::Source({AdRow(7, "BattleBuffAtk", Steps({{1, 3}, {2, 5}, {3, 0}}))})}}));
    const auto& row = tables->TbAdConfig().Get(7);
    EXPECT_EQ(row.ToString(),
              "{ Id:7,AdType:BattleBuffAtk,AdTime:600,DayFreeCnt:0,AdFirstFreeTime:0,AdTimesLimit:5,"
              "AdText:0,AdRewards:[{ Level:1,Exp:3,RewardNum:10,},{ Level:2,Exp:5,RewardNum:20,},"
              "{ Level:3,Exp:0,RewardNum:30,}],}");
    int currExp = 0;
    const GradeReward* reached = nullptr;
    EXPECT_FALSE(row.GetLvAndExp(7, currExp, reached));
    // Comparing addresses shows that the result points into the row's own ladder and is not a
    // copy, so it is valid only as long as that ladder is.
    EXPECT_EQ(reached, &row.AdRewards[1]);
    EXPECT_EQ(reached->RewardNum, 20);
}

TEST(AdConfig, GetByAdTypeGivesTheFirstRowOfAPlacement)
{
    // Index order, not key order, decides.
    TestCfg::LoadedTables tables(TestCfg::BuildFiles(
        {{"output_tbadconfig",
          TestCfg::Source({AdRow(30, "ShopPet", Steps({{1, 0}})), AdRow(20, "ShopSkill", Steps({{1, 0}})),
                           AdRow(10, "ShopSkill", Steps({{1, 0}}))})}}));
    auto& table = tables->TbAdConfig();
    ASSERT_NE(table.GetByAdType(AdType::ShopSkill), nullptr);
    // Ids 20 and 10 both match; 20 comes first in the source, whereas key order would give 10.
    EXPECT_EQ(table.GetByAdType(AdType::ShopSkill)->Id, 20);
    EXPECT_EQ(table.GetByAdType(AdType::ShopPet)->Id, 30);
    EXPECT_EQ(table.GetByAdType(AdType::ShopEquip), nullptr);
}
