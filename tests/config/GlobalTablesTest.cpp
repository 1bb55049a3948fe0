/*
 * Loads small tables through the builder and checks what the typed tables give back. The tests
 * write a few rows as JSON or as records, turn them into table files, load those with LoadedTables
 * and compare records by printed text or by field. The icon test also fixes the exact index bytes,
 * and the AdVip tests follow experience totals through the level rows. References and pointers
 * point into the loaded set, so it has to outlive them.
 */
#include "BuiltTables.h"

#include "config/battle/CfgLeader.h"
#include "config/global/CfgAdVip.h"
#include "config/global/CfgAdjustPoint.h"
#include "config/global/CfgAssignmentIcon.h"
#include "config/global/CfgHead.h"
#include "config/global/CfgHeadBox.h"
#include "config/global/CfgLocalization.h"
#include "config/global/CfgPlayerTitle.h"
#include "config/global/CfgProps.h"
#include "config/global/CfgRoll.h"
#include "config/global/CfgService.h"
#include "config/global/CfgSound.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Cfg;
using namespace TestCfg;
using namespace Cfg::Global;

namespace
{

// Writes the pairs in the order given, which becomes the index order of the table. The stat
// bonuses are the same in each row, ATK 500 and HP 300, so rows differ only in Id and Exp.
std::string AdVipRows(const std::vector<std::pair<int, int>>& levels)
{
    std::string rows;
    for (auto [id, exp] : levels)
        rows += std::string(rows.empty() ? "" : ",") + R"({"Id": )" + std::to_string(id) + R"(, "Exp": )" +
                std::to_string(exp) +
                R"(, "StatsType1": "ATK", "Addition1": 500, "StatsType2": "HP", "Addition2": 300})";
    return R"({"rows": [)" + rows + "]}";
}

}  // namespace

TEST(GlobalTables, EveryRecordReadsBackInFileOrder)
{
    // The English text holds a backslash followed by n, not a line break: the raw string keeps
    // both backslashes and JSON reads them as one. The expected text spells the same two
    // characters with its own escape.
    LoadedTables tables(BuildFiles({
        {"global_tbprops",
         R"({"rows": [{"Id": 53001, "Type": "Head", "Rarity": "Rare", "Name": 11, "Desc": 12,
            "GetDesc": 13, "Icon": "Assets/Res/Icon/head_1.png", "Index": 1}]})"},
        {"global_tblocalization",
         R"({"rows": [{"Id": 10002, "Chinese": "满级", "English": "Max\\nlevel", "Korean": "최대"}]})"},
        {"global_tbsound", R"({"rows": [{"Type": "BombTimeCount", "Group": "BattleStress", "Volume": 0.75,
            "IsConstant": true, "Path": "Assets/Res/Audio/bomb.ogg"}]})"},
        {"global_tbhead",
         R"({"rows": [{"Id": 53001, "UnlockLeadId": 0, "ResPath": "Assets/Res/Head/1.png"}]})"},
        {"global_tbheadbox", R"({"rows": [{"Id": 54001, "ResPath": "Assets/Res/HeadBox/1.png"}]})"},
        {"global_tbplayertitle", R"({"rows": [{"Id": 55001, "ResPath": "Assets/Res/Title/1.png"}]})"},
        {"global_tbservice", R"({"rows": [{"Id": 2, "Name": 20002}]})"},
        {"global_tbadjustpoint", R"({"rows": [{"Type": "T2_callskill_video_ad_imp", "Key": "ab12cd"}]})"},
        {"global_tbroll",
         R"({"rows": [{"Id": 4, "Item": 40, "RollType": "DropRand", "MineChest": [{"PropsType": "Gem",
            "Num": 3, "RollType": "Drop", "Possibility": 70, "SummonPossibilitys": [{"Rarity": "Epic", "Possibility": 5}]}]}]})"},
    }));
    // The lookups are lambdas, so they run inside the loop and not while the array is built. The
    // expected texts fix the print format: a record's last field also ends in a comma, before the
    // closing brace.
    struct Case
    {
        std::function<std::string()> read;
        std::string text;
    } cases[] = {
        {[&] { return tables->TbProps().Get(53001).ToString(); },
         "{ "
         "Id:53001,Type:Head,Rarity:Rare,Name:11,Desc:12,GetDesc:13,Icon:Assets/Res/Icon/"
         "head_1.png,Index:1,}"},
        {[&] { return tables->TbLocalization().Get(10002).ToString(); },
         "{ Id:10002,Chinese:满级,English:Max\\nlevel,Korean:최대,}"},
        {[&] { return tables->TbSound().Get(SoundType::BombTimeCount).ToString(); },
         "{ "
         "Type:BombTimeCount,Group:BattleStress,Volume:0.75,IsConstant:true,Path:Assets/Res/Audio/"
         "bomb.ogg,}"},
        {[&] { return tables->TbHead().Get(53001).ToString(); },
         "{ Id:53001,UnlockLeadId:0,ResPath:Assets/Res/Head/1.png,}"},
        {[&] { return tables->TbHeadBox().Get(54001).ToString(); },
         "{ Id:54001,ResPath:Assets/Res/HeadBox/1.png,}"},
        {[&] { return tables->TbPlayerTitle().Get(55001).ToString(); },
         "{ Id:55001,ResPath:Assets/Res/Title/1.png,}"},
        {[&] { return tables->TbService().Get(2).ToString(); }, "{ Id:2,Name:20002,}"},
        {[&] { return tables->TbAdjustPoint().Get(AdjustPointType::T2_callskill_video_ad_imp).ToString(); },
         "{ Type:T2_callskill_video_ad_imp,Key:ab12cd,}"},
        {[&] { return tables->TbRoll().Get(4).ToString(); },
         "{ Id:4,Item:40,RollType:DropRand,MineChest:[{ PropsType:Gem,Num:3,RollType:Drop,Possibility:70,"
         "SummonPossibilitys:[{ Rarity:Epic,Possibility:5,}],}],}"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.read(), c.text);
    // Id 3 is absent, and GetOrDefault answers that with null instead of throwing.
    EXPECT_EQ(tables->TbService().GetOrDefault(3), nullptr);
}

TEST(GlobalTables, TaskIconIndexHoldsTheActionNumberThenItsSubKindText)
{
    // The index expected below starts with the row count 3, and its offsets 0, 7 and 15 follow
    // from the row sizes. The first row takes 1 byte for the action, 5 for Gold with its length
    // and 1 for the empty path, 7 in all. The second is one byte longer because of b, so the third
    // starts at 7 + 8 = 15.
    LoadedTables tables(BuildFiles({{"global_tbassignmenticon", R"({"rows": [
        {"TaskActionType": "ShopGet", "Type2": "Gold", "IconPath": ""},
        {"TaskActionType": "ShopGet", "Type2": "gold", "IconPath": "b"},
        {"TaskActionType": "Adverture", "Type2": "", "IconPath": "c"}]})"}}));
    // Per row: action 3, then count and bytes of the sub-kind, then the row's offset.
    EXPECT_EQ(tables.Files.Index.at("global_tbassignmenticon"),
              FileBytes({3, 3, 4, 'G', 'o', 'l', 'd', 0, 3, 4, 'g', 'o', 'l', 'd', 7, 0, 0, 15}));

    auto& icons = tables->TbAssignmentIcon();
    EXPECT_EQ(icons.Get(TaskActionType::ShopGet, "gold").IconPath, "b");
    EXPECT_EQ(icons.Get(TaskActionType::ShopGet, "Gold").IconPath, "");
    EXPECT_EQ(icons.Get(TaskActionType::Adverture, "").IconPath, "c");
    // Sub-kind lookup is case-sensitive, so GOLD matches neither Gold nor gold.
    EXPECT_EQ(icons.GetOrDefault(TaskActionType::ShopGet, "GOLD"), nullptr);
    EXPECT_THROW(icons.Get(TaskActionType::Enemy, ""), std::out_of_range);
    ASSERT_EQ(icons.DataList().size(), 3u);
    EXPECT_EQ(icons.DataList()[1]->Type2, "gold");
}

// The walk takes each row's Exp off the total until a row needs more than what is left, or has Exp
// 0, which marks the top. With 150, row 1 takes 100 and the remaining 50 is below 200, so Lv is 2.
// With 300, nothing remains and row 3 is the top. 5000 ends there too, and CurrExp reads 0 rather
// than the surplus.
TEST(AdVip, GetExpAndLvWalksTheLevelsInIndexOrder)
{
    struct Expected
    {
        int exp;
        bool isMax;
        int lv, currExp, maxExp, rowId;  // rowId 0: no row
    };
    struct Case
    {
        std::vector<std::pair<int, int>> levels;  // (Id, Exp) in index order
        std::vector<Expected> walks;
    } cases[] = {
        {{{1, 100}, {2, 200}, {3, 0}},
         {{0, false, 1, 0, 100, 1},
          {99, false, 1, 99, 100, 1},
          {100, false, 2, 0, 200, 2},
          {150, false, 2, 50, 200, 2},
          {299, false, 2, 199, 200, 2},
          {300, true, 3, 0, 0, 3},
          {5000, true, 3, 0, 0, 3}}},
        // The index order decides, not the level numbers.
        {{{5, 10}, {2, 0}}, {{9, false, 5, 9, 10, 5}, {10, true, 2, 0, 0, 2}}},
        {{{7, 0}}, {{0, true, 7, 0, 0, 7}}},
    };
    for (const auto& c : cases)
    {
        LoadedTables tables(BuildFiles({{"global_tbadvip", AdVipRows(c.levels)}}));
        for (const auto& e : c.walks)
        {
            SCOPED_TRACE(e.exp);
            const auto got = tables->TbAdVip().GetExpAndLv(e.exp);
            EXPECT_EQ(got.IsMax, e.isMax);
            EXPECT_EQ(got.Lv, e.lv);
            EXPECT_EQ(got.CurrExp, e.currExp);
            EXPECT_EQ(got.MaxExp, e.maxExp);
            ASSERT_NE(got.CfgAdVip, nullptr);
            // Compares addresses: the result points at the table's own row, not at a copy.
            EXPECT_EQ(got.CfgAdVip, &tables->TbAdVip().Get(e.rowId));
        }
    }
    LoadedTables tables(BuildFiles({{"global_tbadvip", AdVipRows({{1, 0}})}}));
    const auto top = tables->TbAdVip().GetExpAndLv(3);
    EXPECT_EQ(top.CfgAdVip->StatsType1, StatsType::ATK);
    EXPECT_EQ(top.CfgAdVip->Addition2, 300);
}

TEST(AdVip, WalkWithoutATopLevelOrWithoutRows)
{
    // The rows go in as records through WriteTable here. Neither has Exp 0, so the walk finds no
    // top level to stop at.
    TableFiles files = BuildFiles({});
    CfgAdVip first, second;
    first.Id = 1;
    first.Exp = 100;
    second.Id = 2;
    second.Exp = 200;
    WriteTable<TbAdVip>(files, {first, second});
    LoadedTables tables(std::move(files));
    // Beyond every level: the first row's level and Exp, no row, and what is left.
    const auto beyond = tables->TbAdVip().GetExpAndLv(350);
    EXPECT_FALSE(beyond.IsMax);
    EXPECT_EQ(beyond.Lv, 1);
    EXPECT_EQ(beyond.MaxExp, 100);
    // 350 less 100 and 200 leaves 50.
    EXPECT_EQ(beyond.CurrExp, 50);
    EXPECT_EQ(beyond.CfgAdVip, nullptr);

    LoadedTables empty(BuildFiles({}));
    // Without rows there is no first row to fall back on, so even a total of 0 throws.
    EXPECT_THROW(empty->TbAdVip().GetExpAndLv(0), std::out_of_range);
}
