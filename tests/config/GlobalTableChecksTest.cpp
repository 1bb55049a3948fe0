// What the builder refuses in the global, initial-data, guide and ranking sources beyond the reader's
// own checks.
#include "BuiltTables.h"

#include <gtest/gtest.h>

using namespace TestCfg;

namespace
{

// Ends each problem with a newline and gives an empty string for an empty list, so one comparison
// checks the number, order and text of all problems.
std::string Joined(const std::vector<std::string>& problems)
{
    std::string text;
    for (const auto& p : problems)
        text += p + "\n";
    return text;
}

// Only Ids 1 and 2 exist, so the tests use ids such as 7, 8 and 9 for rows that must be reported
// missing.
const std::string props = R"({"rows": [
    {"Id": 1, "Type": "Gold", "Rarity": "Common", "Name": 0, "Desc": 0, "GetDesc": 0, "Icon": "", "Index": 0},
    {"Id": 2, "Type": "Gem", "Rarity": "Rare", "Name": 0, "Desc": 0, "GetDesc": 0, "Icon": "", "Index": 0}]})";

// Turns a JSON list of numbers into rows with Ids counted from 1: "[100, 0, 50]" gives Ids 1, 2
// and 3 with those Exp values. Taking text lets the same string label a failing case.
std::string AdVip(const std::string& exps)
{
    std::string rows;
    int id = 0;
    for (int exp : nlohmann::json::parse(exps))
        rows += std::string(rows.empty() ? "" : ",") + R"({"Id": )" + std::to_string(++id) + R"(, "Exp": )" +
                std::to_string(exp) +
                R"(, "StatsType1": "ATK", "Addition1": 0, "StatsType2": "HP", "Addition2": 0})";
    return R"({"rows": [)" + rows + "]}";
}

// The two lists are pasted in as JSON text, so they must be valid JSON themselves. The default
// guide 5 and leader 3 are the rows guideAndLeader holds; a case overrides them only to test a
// missing row.
std::string Initial(const std::string& resources, const std::string& equipments, int guide = 5,
                    int leader = 3)
{
    return R"({"rows": [{"InitialLeaderId": )" + std::to_string(leader) + R"(, "InitialGuide": )" +
           std::to_string(guide) + R"(, "InitialResources": )" + resources +
           R"(, "InitialStats": [], "InitialPickaxe": 0, "MaxPickaxe": 0, "InitialDrill": 0, "InitialBomb": 0,
           "InitialEquipments": )" +
           equipments + "}]}";
}

// One entry for each of the four equipment types. The levels 0 and -1 are accepted, so what counts
// is that a type is present, not that its level is positive.
const std::string allTypes = R"([["Weapon", 1], ["Shield", 0], ["Necklace", 0], ["Ring", -1]])";

// A guide, its two steps and a leader the initial data names.
const std::map<std::string, std::string> guideAndLeader = {
    {"global_tbguide", R"({"rows": [{"Id": 5, "Conditions": [], "Triggers": [], "StartUI": "", "FirstStep": 0,
        "IsWeak": false, "ShowFailedTips": false}]})"},
    {"battle_tbleader", R"({"rows": [{"Id": 3, "UnlockGem": 0, "Quality": "B", "Effects": [], "Skill": 0,
        "UnitStyleId": 0, "Name": 0, "IconPath": "", "GrayIconPath": ""}]})"},
};

// Builds steps 1 and 2 with the given successors. A successor of 0 ends the chain and is not
// looked up as a row.
std::string Steps(int firstNext, int secondNext)
{
    auto step = [](int id, int next)
    {
        return R"({"Id": )" + std::to_string(id) + R"(, "GuideId": 5, "NextId": )" + std::to_string(next) +
               R"(, "PauseBattle": false, "Conditions": [], "Triggers": [], "ActionDelay": 0,
               "ActionType": "PushTask", "ActionParams": []})";
    };
    return R"({"rows": [)" + step(1, firstNext) + "," + step(2, secondNext) + "]}";
}

// Takes the three lists under test as JSON text; the fixed round reward uses item 1, which props
// holds, so it adds no problem of its own.
std::string Activity(const std::string& rankRewards, const std::string& taskRewards, const std::string& packs)
{
    return R"({"rows": [{"Type": "SkillScoreRank", "Name": 0, "ScoreName": 0, "Desc": 0, "TaskDesc": 0,
        "Time": 0, "RankRewards": )" +
           rankRewards + R"(, "TaskRoundRewards": [[{"Id": 1, "Num": "1"}]],
        "TaskRewards": )" +
           taskRewards + R"(, "Packs": )" + packs + R"(, "StyleGreen": false, "BannerPath": ""}]})";
}

// ShowRole and the free item's Id are both looked up in global_tbprops, as are the Ids inside the
// rewards.
std::string Event(int showRole, int freeId, const std::string& rewards)
{
    return R"({"rows": [{"Duration": 60, "ShowRole": )" + std::to_string(showRole) +
           R"(, "ShowSkill": 0, "FreeItem": {"Id": )" + std::to_string(freeId) +
           R"(, "Num": "1"}, "Rewards": )" + rewards + "}]}";
}

}  // namespace

// Exp 0 marks the top level, which has to exist and come last; a single level of 0 is enough. When
// levels follow it, the problem names the row of the 0, not the rows behind it: "[100, 0, 50]"
// reports row 2. A missing top level belongs to no row, so that message has no row number.
TEST(GlobalTableChecks, AdVipLevelsEndWithOneTopLevel)
{
    struct Case
    {
        const char* exps;
        const char* problems;
    } cases[] = {
        {"[100, 200, 0]", ""},
        {"[0]", ""},
        {"[100, 200]", "global_tbadvip.json: the levels need a top level of Exp 0 at their end\n"},
        {"[100, 0, 50]",
         "global_tbadvip.json: row 2: field Exp: the levels after this top level are never reached\n"},
        {"[-5, 0]", "global_tbadvip.json: row 1: field Exp: a level needs 0 or more ads\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Joined(BuildProblems({{"global_tbadvip", AdVip(c.exps)}})), c.problems) << c.exps;
    // A fixture may leave the table out.
    EXPECT_EQ(Joined(BuildProblems({})), "");
}

// Rows in the messages count from 1 but list positions from 0, so the second resource is
// InitialResources[1]. The last case breaks two references at once and expects both to be
// reported.
TEST(GlobalTableChecks, InitialDataCoversEveryEquipmentTypeAndNamesRowsThatExist)
{
    struct Case
    {
        std::string initial;
        const char* problems;
    } cases[] = {
        {Initial(R"([{"Id": 1, "Num": "500"}, {"Id": 2, "Num": "5"}])", allTypes), ""},
        {Initial("[]", R"([["Weapon", 1], ["Shield", 0], ["Necklace", 0]])"),
         "global_tbinitial.json: row 1: field InitialEquipments: no level for Ring\n"},
        {Initial(R"([{"Id": 1, "Num": "500"}, {"Id": 9, "Num": "5"}])", allTypes),
         "global_tbinitial.json: row 1: field InitialResources[1].Id: no row 9 in global_tbprops\n"},
        {Initial("[]", allTypes, 6, 4),
         "global_tbinitial.json: row 1: field InitialGuide: no row 6 in global_tbguide\n"
         "global_tbinitial.json: row 1: field InitialLeaderId: no row 4 in battle_tbleader\n"},
    };
    for (const auto& c : cases)
    {
        // A fresh copy for each case, so that no table set by one case carries over to the next.
        // The guide and leader tables are needed because the default ids would otherwise name
        // missing rows.
        auto sources = guideAndLeader;
        sources["global_tbprops"] = props;
        sources["global_tbinitial"] = c.initial;
        EXPECT_EQ(Joined(BuildProblems(sources)), c.problems) << c.initial;
    }
}

TEST(GlobalTableChecks, GuideStepsLeadToStepsThatExist)
{
    // Steps refer to rows of their own table, and step 1 names step 2 before that row appears, so
    // references cannot be checked while rows are still being read in order.
    EXPECT_EQ(Joined(BuildProblems({{"global_tbguidestep", Steps(2, 0)}})), "");
    EXPECT_EQ(Joined(BuildProblems({{"global_tbguidestep", Steps(2, 7)}})),
              "global_tbguidestep.json: row 2: field NextId: no row 7 in global_tbguidestep\n");
}

namespace
{

// `count` entries keyed 1, 2, ..., the first with `items` rewards, the others with one.
std::string Keyed(int count, int items)
{
    // For example, a count of 2 with 2 items gives [[1, [r, r]], [2, [r]]], where r is one reward.
    // Only the first entry gets the larger number, so a cell that is too full is reported once and
    // not once per entry.
    std::string text;
    for (int key = 1; key <= count; ++key)
    {
        std::string rewards;
        for (int n = 0; n < (key == 1 ? items : 1); ++n)
            rewards += std::string(n == 0 ? "" : ", ") + R"({"Id": 2, "Num": "1"})";
        text += std::string(key == 1 ? "" : ", ") + "[" + std::to_string(key) + ", [" + rewards + "]]";
    }
    return "[" + text + "]";
}

}  // namespace

// The first bracket after RankRewards holds the band's last rank, not its position: bands 10, 3
// and 0 are reported as [3] and [0], since 3 does not rise above 10 and 0 lies below 1. In
// TaskRewards[1][100][0] the parts are the round's position, the task's key and the reward's
// position.
TEST(GlobalTableChecks, RankingRowsKeepRisingBandsAndNameRowsThatExist)
{
    // Item 2 exists in props, so cases built from it can only fail on the bands themselves.
    const std::string item = R"([{"Id": 2, "Num": "1"}])";
    struct Case
    {
        std::string activity;
        const char* problems;
    } cases[] = {
        {Activity("[[1, " + item + "], [10, " + item + "]]", "[[[100, " + item + "]]]", "[]"), ""},
        {Activity("[[10, " + item + "], [3, " + item + "], [0, []]]", "[]", "[]"),
         "ranking_tbtoprankingactivity.json: row 1: field RankRewards[3]: rank bands need rising last ranks "
         "from 1\n"
         "ranking_tbtoprankingactivity.json: row 1: field RankRewards[0]: rank bands need rising last ranks "
         "from 1\n"},
        {Activity(R"([[1, [{"Id": 8, "Num": "1"}]]])", R"([[], [[100, [{"Id": 9, "Num": "1"}]]]])",
                  "[[301, 2]]"),
         "ranking_tbtoprankingactivity.json: row 1: field RankRewards[1][0].Id: no row 8 in global_tbprops\n"
         "ranking_tbtoprankingactivity.json: row 1: field TaskRewards[1][100][0].Id: no row 9 in "
         "global_tbprops\n"
         "ranking_tbtoprankingactivity.json: row 1: field Packs: no row 301 in purchase_tbshopitem\n"},
        // The layout's rows and cells: 7 bands and 7 packs as most, 6 tasks a round, 4 rewards a cell.
        {Activity(Keyed(7, 4), "[" + Keyed(6, 4) + "]", "[]"), ""},
        {Activity(Keyed(8, 5), "[" + Keyed(7, 5) + "]", "[]"),
         "ranking_tbtoprankingactivity.json: row 1: field RankRewards: the ranking window shows at most 7 rank "
         "bands, found 8\n"
         "ranking_tbtoprankingactivity.json: row 1: field RankRewards[1]: the ranking window shows at most 4 "
         "rewards a band, found 5\n"
         "ranking_tbtoprankingactivity.json: row 1: field TaskRewards[0]: the ranking window shows at most 6 "
         "tasks a round, found 7\n"
         "ranking_tbtoprankingactivity.json: row 1: field TaskRewards[0][1]: the ranking window shows at most "
         "4 rewards a task, found 5\n"},
    };
    // The activity text is printed on failure because the cases have no names.
    for (const auto& c : cases)
        EXPECT_EQ(
            Joined(BuildProblems({{"global_tbprops", props}, {"ranking_tbtoprankingactivity", c.activity}})),
            c.problems)
            << c.activity;

    EXPECT_EQ(Joined(BuildProblems(
                  {{"global_tbprops", props},
                   {"ranking_tbtotalchargerewards", Event(1, 2, R"([[30, [{"Id": 1, "Num": "1"}]]])")}})),
              "");
    // Three different missing ids, 7, 8 and 9, so each message can be tied to its field. In
    // Rewards[30][0] the 30 is the entry's key and the 0 the reward's position.
    EXPECT_EQ(
        Joined(BuildProblems(
            {{"global_tbprops", props},
             {"ranking_tbtotalchargerewards", Event(7, 8, R"([[30, [{"Id": 9, "Num": "1"}]]])")}})),
        "ranking_tbtotalchargerewards.json: row 1: field ShowRole: no row 7 in global_tbprops\n"
        "ranking_tbtotalchargerewards.json: row 1: field FreeItem.Id: no row 8 in global_tbprops\n"
        "ranking_tbtotalchargerewards.json: row 1: field Rewards[30][0].Id: no row 9 in global_tbprops\n");
}

// Limits are tried at the edge and just beyond: 7 merges pass and 8 do not, 4 weapon stats pass
// and 5 do not. The rarity check spans two tables, since the colours are in global_tbcommon and
// the rarities in use come from the equipment rows.
TEST(GlobalTableChecks, MergeBoardSettingsFitTheBoardAndItsWindows)
{
    const auto equipment = [](const std::vector<std::string>& rarities)
    {
        std::vector<nlohmann::json> rows;
        // Braced lists are evaluated left to right, so Id reads level + 1 before Level increments
        // it, and both are 1 for the first rarity and 2 for the second. Swapping the two entries
        // would put Id one ahead of Level.
        int level = 0;
        for (const auto& rarity : rarities)
            rows.push_back({{"Id", level + 1}, {"Type", "Weapon"}, {"Level", ++level}, {"Stats", nlohmann::json::array()},
                            {"Rarity", rarity}, {"Icon", 1}, {"Name", 0}});
        return Source(rows);
    };
    struct Case
    {
        const char* name;
        std::vector<std::string> rarities;
        int combine, combineAdv;
        // Stats listed for the one type Weapon; the number of entries is what the window's rows
        // limit.
        nlohmann::json weaponStats;
        const char* problems;
    } cases[] = {
        {"fits", {"Common", "Epic"}, 7, 3, {"ATK", "HP", "CHC", "DS"}, ""},
        {"rarity without colour", {"Common", "Legendary", "Rare"}, 1, 1, {"ATK"},
         "global_tbcommon.json: row 1: field RariyColors: no colour for the rarity Legendary of equipment_tbequipment\n"},
        {"too many flights", {"Common"}, 8, 9, {"ATK"},
         "global_tbcommon.json: row 1: field CombineCount: is 8: auto-merge flies at most 7 cells\n"
         "global_tbcommon.json: row 1: field CombineCountAdv: is 9: auto-merge flies at most 7 cells\n"},
        {"five weapon stats", {"Common"}, 1, 7, {"ATK", "HP", "CHC", "DS", "TS"},
         "global_tbcommon.json: row 1: field EquipmentEnhanceTypes: Weapon has 5 stats; the enhancement window has 4 "
         "rows\n"},
    };
    for (const Case& c : cases)
    {
        // Starts from the fixture row and replaces only the three fields under test, so the
        // colours that decide the rarity case come from the fixture.
        nlohmann::json common = ReadFixture("global_tbcommon.json");
        common["CombineCount"] = c.combine;
        common["CombineCountAdv"] = c.combineAdv;
        // The explicit json::array() calls matter: in plain braces, a list of pairs that begin
        // with a string would become a JSON object instead of an array of pairs.
        common["EquipmentEnhanceTypes"] = nlohmann::json::array({nlohmann::json::array({"Weapon", c.weaponStats})});
        std::string text;
        // Only the three sources' own fields are of interest, so problems about other fields of
        // the fixture row are dropped. The search for CombineCount also finds CombineCountAdv.
        for (const auto& p : BuildProblems({{"global_tbcommon", Source({common})}, {"equipment_tbequipment", equipment(c.rarities)}}))
            if (p.find("RariyColors") != std::string::npos || p.find("CombineCount") != std::string::npos ||
                p.find("EquipmentEnhanceTypes") != std::string::npos)
                text += p + "\n";
        EXPECT_EQ(text, c.problems) << c.name;
    }
}
