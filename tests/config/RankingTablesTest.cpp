/*
 * Takes the ranking activity table and the one-row total-charge table from JSON source to loaded
 * rows. Source rows become records through FromJson, or whole table files through BuildFiles and
 * WriteTable. The tests then compare the written bytes, the text of a record read back and the
 * rows that LoadedTables serves. The two fixtures are shared, so a test that needs other values
 * changes a copy of the activity row.
 */
#include "BuiltTables.h"

#include "config/ranking/CfgTopRankingActivity.h"
#include "config/ranking/CfgTotalChargeRewards.h"

#include <gtest/gtest.h>

using namespace Cfg;
using namespace TestCfg;
using namespace Cfg::Ranking;

namespace
{

// Ids 1 and 2 are the items that the rewards in these tests name, and 20001 is the ShowRole of the
// total-charge row.
const std::string props = R"({"rows": [
    {"Id": 1, "Type": "Gold", "Rarity": "Common", "Name": 0, "Desc": 0, "GetDesc": 0, "Icon": "", "Index": 0},
    {"Id": 2, "Type": "Gem", "Rarity": "Rare", "Name": 0, "Desc": 0, "GetDesc": 0, "Icon": "", "Index": 0},
    {"Id": 20001, "Type": "Leader", "Rarity": "Epic", "Name": 0, "Desc": 0, "GetDesc": 0, "Icon": "", "Index": 1}]})";

// Maps are written as arrays of [key, value] pairs, since a JSON object key can only be a string.
// RankRewards holds one band ending at rank 3, TaskRewards one map whose key 100 has an empty
// list, and Packs gives 301 the value 2.
const nlohmann::json activity =
    R"({"Type": "SkillScoreRank", "Name": 1, "ScoreName": 2, "Desc": 3, "TaskDesc": 4,
    "Time": 5, "RankRewards": [[3, [{"Id": 2, "Num": "7"}]]], "TaskRoundRewards": [[]],
    "TaskRewards": [[[100, []]]], "Packs": [[301, 2]], "StyleGreen": true, "BannerPath": "b"})"_json;

}  // namespace

TEST(RankingActivity, RankRewardsGoToTheSmallestBandEndAtOrAboveTheRank)
{
    // A rank takes the lowest band end that is not below it. With ends 1, 2, 3, 10 and 50, rank 4
    // goes to 10, and rank 51 lies past the last band and earns nothing. The ends 50 and 10 stand
    // in falling order to show that file order does not decide: rank 5 still gets 10.
    struct Case
    {
        const char* keys;                        // the band ends in file order
        std::vector<std::pair<int, int>> ranks;  // rank -> band end earned, 0 for none
    } cases[] = {
        {"[1, 2, 3, 10, 50]", {{1, 1}, {3, 3}, {4, 10}, {7, 10}, {10, 10}, {11, 50}, {50, 50}, {51, 0}}},
        {"[50, 10]", {{5, 10}, {10, 10}, {11, 50}, {60, 0}}},
        {"[]", {{1, 0}}},
    };
    for (const auto& c : cases)
    {
        nlohmann::json source = activity;
        // Only the bands are replaced. With an empty key list the row has no bands, and the lookup
        // has to answer null.
        source["RankRewards"] = nlohmann::json::array();
        for (int key : nlohmann::json::parse(c.keys))
        {
            const nlohmann::json item = {{"Id", 2}, {"Num", std::to_string(key)}};
            source["RankRewards"].push_back(nlohmann::json::array({key, nlohmann::json::array({item})}));
        }
        const auto row = FromJson<CfgTopRankingActivity>(source);
        for (auto [rank, band] : c.ranks)
        {
            SCOPED_TRACE(std::string(c.keys) + " rank " + std::to_string(rank));
            // The result points into row.RankRewards, so comparing addresses proves which band was
            // chosen. The row must outlive the pointer.
            const std::vector<Item>* rewards = row.GetRankRewards(rank);
            if (band == 0)
                EXPECT_EQ(rewards, nullptr);
            else
                EXPECT_EQ(rewards, &row.RankRewards.at(band));
        }
    }
}

TEST(RankingActivity, RecordLayoutNestsListsAndMaps)
{
    const auto row = FromJson<CfgTopRankingActivity>(activity);
    ConfigWriter writer;
    // A count comes before the elements of a list or map, and a length before a text, so the item
    // (2, 7) is 2, 1, '7'. 301 is 0x12D and takes two bytes, 0x81 0x2D, where the added 0x80 marks
    // the longer form.
    WriteRecord(writer, row);
    // Type 9, four text ids, Time 5, then the bands, rounds, tasks, packs, style and banner.
    // clang-format off
    EXPECT_EQ(writer.Bytes(), FileBytes({9, 1, 2, 3, 4, 5,
                                     1, 3, 1, 2, 1, '7',  // RankRewards {3: [(2, 7)]}
                                     1, 0,                // TaskRoundRewards [[]]
                                     1, 1, 100, 0,        // TaskRewards [{100: []}]
                                     1, 0x81, 0x2D, 2,    // Packs {301: 2}
                                     1, 1, 'b'}));
    // clang-format on
    ConfigBuffer buffer(writer.Bytes());
    EXPECT_EQ(
        CfgTopRankingActivity::Deserialize(buffer).ToString(),
        "{ Type:SkillScoreRank,Name:1,ScoreName:2,Desc:3,TaskDesc:4,Time:5,RankRewards:[3:[{ Id:2,Num:7,}]],"
        "TaskRoundRewards:[[]],TaskRewards:[[100:[]]],Packs:[301:2],StyleGreen:true,BannerPath:b,}");
}

TEST(RankingActivity, ActivitiesByType)
{
    TableFiles files = BuildFiles({{"global_tbprops", props}});
    nlohmann::json second = activity;
    second["Type"] = "GemDungRank";
    // The first map has the keys 100 and 500, the second is empty, so the list must keep two maps
    // apart.
    second["TaskRewards"] = R"([[[100, [{"Id": 1, "Num": "5"}]], [500, [{"Id": 2, "Num": "1"}]]], []])"_json;
    WriteTable<TbTopRankingActivity>(
        files, {FromJson<CfgTopRankingActivity>(activity), FromJson<CfgTopRankingActivity>(second)});
    LoadedTables tables(std::move(files));
    auto& activities = tables->TbTopRankingActivity();
    // A type without a row gives null instead of an exception, so the next lookup is asserted
    // before it is used.
    EXPECT_EQ(activities.GetOrDefault(RankActivity::PetScoreRank), nullptr);
    const CfgTopRankingActivity* gem = activities.GetOrDefault(RankActivity::GemDungRank);
    ASSERT_NE(gem, nullptr);
    EXPECT_EQ(gem->TaskRewards[0].at(500)[0].Num, 1);
    EXPECT_EQ(gem->TaskRewards[0].begin()->first, 100);
    EXPECT_EQ(activities.DataList()[0]->Type, RankActivity::SkillScoreRank);
}

TEST(TotalChargeRewards, OneRowFileAndItsFields)
{
    const std::string event = R"({"rows": [{"Duration": 604800, "ShowRole": 20001, "ShowSkill": 0,
        "FreeItem": {"Id": 2, "Num": "50"},
        "Rewards": [[6, [{"Id": 2, "Num": "60"}]], [30, [{"Id": 1, "Num": "300"}, {"Id": 2, "Num": "5"}]]]}]})";
    LoadedTables tables(BuildFiles({{"global_tbprops", props}, {"ranking_tbtotalchargerewards", event}}));
    // The index file of this one-row table holds just the byte 1. In the data, 604800 is 0x93A80
    // and takes three bytes, with 0xC0 added to the first: 0xC9 0x3A 0x80.
    EXPECT_EQ(tables.Files.Index.at("ranking_tbtotalchargerewards"), FileBytes({1}));
    // clang-format off
    EXPECT_EQ(tables.Files.Data.at("ranking_tbtotalchargerewards"),
              FileBytes({1, 0xC9, 0x3A, 0x80, 0xC0, 0x4E, 0x21, 0,  // count, Duration, ShowRole, ShowSkill
                     2, 2, '5', '0',                            // FreeItem
                     2, 6, 1, 2, 2, '6', '0',                   // Rewards {6: [(2, 60)],
                     30, 2, 1, 3, '3', '0', '0', 2, 1, '5'}));  //          30: [(1, 300), (2, 5)]}
    // clang-format on

    ASSERT_EQ(TbTotalChargeRewards::Instance(), &tables->TbTotalChargeRewards());
    const CfgTotalChargeRewards& row = TbTotalChargeRewards::Instance()->Data();
    EXPECT_EQ(row.Duration, 604800);
    EXPECT_EQ(tables->TbTotalChargeRewards()->ShowRole, 20001);
    EXPECT_EQ(row.FreeItem.Num, 50);
    // Equal addresses show that the item leads to the table's own row for prop 2, not to a copy.
    EXPECT_EQ(&row.FreeItem.CfgProps(), &tables->TbProps().Get(2));
    ASSERT_EQ(row.Rewards.size(), 2u);
    EXPECT_EQ(row.Rewards.begin()->first, 6);
    EXPECT_EQ(row.Rewards.at(30)[0].Num, 300);
}
