/*
 * Checks the starting data, the guides with their steps, and the unlock rules after a round trip
 * through built table files. The starting data is a single record written with WriteTable, while
 * the others come from JSON rows through BuildFiles. Loading also links a guide to its first step
 * by pointer, so the guide test loads its files twice, the second time with the step table
 * emptied.
 */
#include "BuiltTables.h"

#include "config/global/CfgGuide.h"
#include "config/global/CfgGuideStep.h"
#include "config/global/CfgInitial.h"
#include "config/global/CfgSystemUnLock.h"

#include <gtest/gtest.h>

using namespace Cfg;
using namespace TestCfg;
using namespace Cfg::Global;

namespace
{

// Resource 1 appears twice, and both entries must survive loading. The HP text, 10 to the 21st
// power, is beyond a 64-bit integer, and Ring carries a negative value.
const nlohmann::json initialSource = R"({"InitialLeaderId": 7, "InitialGuide": 1,
    "InitialResources": [{"Id": 1, "Num": "500"}, {"Id": 2, "Num": "10"}, {"Id": 1, "Num": "20"}],
    "InitialStats": [["HP", "1000000000000000000000"], ["ATK", "25"]],
    "InitialPickaxe": 30, "MaxPickaxe": 60, "InitialDrill": 2, "InitialBomb": 3,
    "InitialEquipments": [["Weapon", 1], ["Shield", 1], ["Necklace", 0], ["Ring", -1]]})"_json;

// FirstStep must match an Id in steps, or the link stays null: guide 1 starts at 101 and guide 2
// at 900000.
const std::string guides = R"({"rows": [
    {"Id": 1, "Conditions": [{"Type": 4, "Params": ["2"]}], "Triggers": [{"Type": 3, "Params": ["UIMain"]}],
     "StartUI": "UIMain", "FirstStep": 101, "IsWeak": false, "ShowFailedTips": true},
    {"Id": 2, "Conditions": [], "Triggers": [], "StartUI": "", "FirstStep": 900000, "IsWeak": true,
     "ShowFailedTips": false}]})";
// Step 101 leads to 102 by NextId, and a NextId of 0 matches no row here.
const std::string steps = R"({"rows": [
    {"Id": 101, "GuideId": 1, "NextId": 102, "PauseBattle": true, "Conditions": [], "Triggers": [],
     "ActionDelay": 0.5, "ActionType": "MaskClick", "ActionParams": ["0.2", "90", "1", "UIMain/Root/BtnFight"]},
    {"Id": 102, "GuideId": 1, "NextId": 0, "PauseBattle": false, "Conditions": [{"Type": 1, "Params": []}],
     "Triggers": [{"Type": 2, "Params": ["5"]}], "ActionDelay": 0, "ActionType": "PushTask", "ActionParams": []},
    {"Id": 900000, "GuideId": 2, "NextId": 0, "PauseBattle": false, "Conditions": [], "Triggers": [],
     "ActionDelay": 0, "ActionType": "UIDungeonJump", "ActionParams": ["3"]}]})";

}  // namespace

TEST(InitialData, FieldsReadThroughTheTable)
{
    TableFiles files = BuildFiles({});
    WriteTable<TbInitial>(files, {FromJson<CfgInitial>(initialSource)});
    LoadedTables tables(std::move(files));
    // Instance must point at the table of the set just loaded.
    ASSERT_EQ(TbInitial::Instance(), &tables->TbInitial());
    const CfgInitial& initial = tables->TbInitial().Data();
    EXPECT_EQ(initial.InitialLeaderId, 7);
    EXPECT_EQ(initial.InitialGuide, 1);
    // Every entry is kept in file order; applying them is the new record's business.
    ASSERT_EQ(initial.InitialResources.size(), 3u);
    EXPECT_EQ(initial.InitialResources[2].Id, 1);
    EXPECT_EQ(initial.InitialResources[2].Num, 20);
    // Compared as text, since the number does not fit a 64-bit integer.
    EXPECT_EQ(initial.InitialStats.at(StatsType::HP).ToString(), "1000000000000000000000");
    // A stat missing from the source stays out of the map instead of reading as zero.
    EXPECT_FALSE(initial.InitialStats.contains(StatsType::CHC));
    // The arrow reaches the same record as Data().
    EXPECT_EQ(tables->TbInitial()->MaxPickaxe, 60);
    EXPECT_EQ(tables->TbInitial()->InitialBomb, 3);
    EXPECT_EQ(initial.InitialEquipments.at(EquipmentType::Ring), -1);
    EXPECT_EQ(
        initial.ToString(),
        "{ InitialLeaderId:7,InitialGuide:1,InitialResources:[{ Id:1,Num:500,},{ Id:2,Num:10,},{ "
        "Id:1,Num:20,}],"
        "InitialStats:[HP:1000000000000000000000,ATK:25],InitialPickaxe:30,MaxPickaxe:60,InitialDrill:2,"
        "InitialBomb:3,InitialEquipments:[Weapon:1,Shield:1,Necklace:0,Ring:-1],}");
}

TEST(Guides, StepsAndFirstStepsResolve)
{
    TableFiles files = BuildFiles({{"global_tbguide", guides}, {"global_tbguidestep", steps}});
    {
        // No move here: files is changed and loaded again after this scope, which ends the first
        // set before the second exists.
        LoadedTables tables(files);
        const CfgGuide& guide = tables->TbGuide().Get(1);
        EXPECT_EQ(guide.FirstStep_Ref, &tables->TbGuideStep().Get(101));
        EXPECT_EQ(guide.Triggers[0].Params, std::vector<std::string>{"UIMain"});
        EXPECT_TRUE(guide.ShowFailedTips);
        EXPECT_EQ(tables->TbGuide().Get(2).FirstStep_Ref->ActionType, GuideActionType::UIDungeonJump);
        // NextId is a plain number, so the next step takes a lookup where the first one had a
        // pointer.
        const CfgGuideStep& step = tables->TbGuideStep().Get(guide.FirstStep_Ref->NextId);
        EXPECT_EQ(step.ToString(),
                  "{ Id:102,GuideId:1,NextId:0,PauseBattle:false,Conditions:[{ Type:1,Params:[],}],"
                  "Triggers:[{ Type:2,Params:[5],}],ActionDelay:0,ActionType:PushTask,ActionParams:[],}");
        EXPECT_FLOAT_EQ(tables->TbGuideStep().Get(101).ActionDelay, 0.5f);
        EXPECT_EQ(tables->TbGuideStep().Get(101).ActionParams[3], "UIMain/Root/BtnFight");
        std::vector<int> order;
        for (const CfgGuide* g : tables->TbGuide().DataList())
            order.push_back(g->Id);
        EXPECT_EQ(order, (std::vector{1, 2}));
    }
    // A first step that the step table lacks stays none; asking for it fails.
    files.Index["global_tbguidestep"] = {std::byte{0}};
    // The index begins with the row count, so its single zero byte makes the step table load
    // empty. The guides still load, with the link left null.
    LoadedTables tables(files);
    EXPECT_EQ(tables->TbGuide().Get(1).FirstStep_Ref, nullptr);
    EXPECT_THROW(tables->TbGuideStep().Get(101), std::out_of_range);
}

TEST(UnlockRules, ReadInIndexOrder)
{
    LoadedTables tables(BuildFiles({{"global_tbsystemunlock", R"({"rows": [
        {"Id": 3, "SystemUnLockTypes": ["Skill", "Pet"], "NumRequire": 12, "UnlockDay": 3, "LoginDay": 5,
         "SystemName": 560101, "Condition": "Stage"},
        {"Id": 1, "SystemUnLockTypes": ["Pet"], "NumRequire": 0, "UnlockDay": 0, "LoginDay": 0,
         "SystemName": 0, "Condition": "Lock"}]})"}}));
    // Id 3 comes first because rows keep their file order and are not sorted by Id.
    const auto& rules = tables->TbSystemUnLock().DataList();
    ASSERT_EQ(rules.size(), 2u);
    EXPECT_EQ(rules[0]->ToString(),
              "{ Id:3,SystemUnLockTypes:[Skill,Pet],NumRequire:12,UnlockDay:3,LoginDay:5,SystemName:560101,"
              "Condition:Stage,}");
    EXPECT_EQ(rules[1]->Condition, SystemUnLockConditionType::Lock);
    // Lock has its own number, 9999, which does not follow from its position among the
    // enumerators.
    EXPECT_EQ(static_cast<int>(rules[1]->Condition), 9999);
}
