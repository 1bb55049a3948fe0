/*
 * Tests the one-row settings table from its field layout to the errors of a damaged file.
 * CommonFixture builds files from a props source, then puts settings read from a JSON file into
 * them, with or without the mine and shop rows they name; the tests load those files and read
 * values and references. Two visitors work field by field through the record's Visit: Layout
 * collects names and kinds, and RepeatFirstKey writes a record in which one map repeats a key.
 */
#include "BuiltTables.h"

#include "config/ConfigFormatError.h"
#include "config/gameplay/CfgMine.h"
#include "config/global/CfgCommon.h"
#include "config/purchase/CfgShopItem.h"

#include <gtest/gtest.h>

#include <set>

using namespace Cfg;
using namespace TestCfg;
using Global::CfgCommon;
using Global::TbCommon;

namespace
{

const std::string props = R"({"rows": [
    {"Id": 1, "Type": "Gold", "Rarity": "Common", "Name": 0, "Desc": 0, "GetDesc": 0, "Icon": "", "Index": 0},
    {"Id": 2, "Type": "Gem", "Rarity": "Rare", "Name": 0, "Desc": 0, "GetDesc": 0, "Icon": "", "Index": 0},
    {"Id": 3, "Type": "SkillTicket", "Rarity": "Rare", "Name": 0, "Desc": 0, "GetDesc": 0, "Icon": "", "Index": 0}]})";

// The fixture's settings over built props, with the mine and shop rows its settings name present or not.
struct CommonFixture
{
    nlohmann::json Source = ReadFixture("global_tbcommon.json");

    TableFiles Files(bool withMineAndShop = true) const
    {
        // Has to come first: it returns files for all tables, empty where there is no source, and
        // WriteTable then replaces the files of single tables.
        TableFiles files = BuildFiles({{"global_tbprops", props}});
        WriteTable<TbCommon>(files, {FromJson<CfgCommon>(Source)});
        if (withMineAndShop)
        {
            // Rows 5 and 301 exist only to be found by id, so nothing but their key is set.
            WriteTable<Gameplay::TbMine>(files, {KeyOnly<Gameplay::TbMine>(5)});
            WriteTable<Purchase::TbShopItem>(files, {KeyOnly<Purchase::TbShopItem>(301)});
        }
        return files;
    }
};

// Each stored field's number (from 1), name and the kinds of value the layout depends on.
struct Layout
{
    std::vector<std::string> Names;
    std::set<int> Floats, Bools, Maps, ListsOfLists;

    // Ref takes any further arguments that Visit passes with a field. Both visitors here accept
    // and ignore them.
    template <class T, class... Ref>
    void operator()(std::string_view name, T&, Ref...)
    {
        Names.emplace_back(name);
        // Taken after the name is added, so numbers start at 1 while Names is indexed from 0:
        // Names[45] is field 46.
        const int no = static_cast<int>(Names.size());
        if constexpr (std::is_same_v<T, float>)
            Floats.insert(no);
        if constexpr (std::is_same_v<T, bool>)
            Bools.insert(no);
        if constexpr (IsMap<T>)
            Maps.insert(no);
        // Two nested tests instead of one joined by &&, because value_type may be named only once
        // T is known to be a list. For an int the joined form would not compile.
        if constexpr (IsList<T>)
            if constexpr (IsList<typename T::value_type>)
                ListsOfLists.insert(no);
    }
};

// Writes the record with the first entry of one map field listed a second time.
struct RepeatFirstKey
{
    // A reference, so the bytes land in the caller's writer, which must outlive this visitor.
    ConfigWriter& Out;
    std::string_view Field;

    template <class T, class... Ref>
    void operator()(std::string_view name, T& field, Ref...)
    {
        RecordWriter writer(Out);
        if constexpr (IsMap<T>)
        {
            if (name == Field)
            {
                // The count includes the extra entry, so the fields behind the map still line up:
                // a map of two entries announces three and then writes three. The repeated key is
                // the only thing wrong with the record.
                Out.WriteSize(static_cast<std::int32_t>(field.size()) + 1);
                for (const auto& [key, value] : field)
                {
                    writer.Write(key);
                    writer.Write(value);
                }
                // Needs a map with at least one entry, which the fixture gives for each field the
                // test names.
                writer.Write(field.begin()->first);
                writer.Write(field.begin()->second);
                // Without this return the map would be written a second time by the plain write
                // below.
                return;
            }
        }
        writer.Write(field);
    }
};

}  // namespace

TEST(CommonSettings, RecordLayout)
{
    CfgCommon record;
    EXPECT_EQ(record.GetTypeId(), 1211926244);
    Layout layout;
    record.Visit(layout);
    // An ASSERT, because the lines below index Names up to 85.
    ASSERT_EQ(layout.Names.size(), 117u);
    EXPECT_EQ(layout.Names.front(), "DevAddress");
    EXPECT_EQ(layout.Names[45], "BossLimitTime");
    EXPECT_EQ(layout.Names[85], "FirstBuyReward");
    EXPECT_EQ(layout.Names.back(), "AdBuffHighAddition");
    EXPECT_EQ(layout.Floats, (std::set{17, 20, 21, 23, 24, 35, 36, 48, 49, 50, 81, 83, 112}));
    EXPECT_EQ(layout.Bools, (std::set{8, 9, 10}));
    EXPECT_EQ(layout.Maps, (std::set{15, 25, 54, 61}));
    EXPECT_EQ(layout.ListsOfLists, (std::set{97, 98}));
}

TEST(CommonSettings, EverySettingReadsAsATablePropertyWithItsRowsResolved)
{
    CommonFixture fixture;
    LoadedTables tables(fixture.Files());
    // Loading the tables also sets the shared instance: it is the same object that the loaded set
    // holds, not a copy.
    ASSERT_EQ(TbCommon::Instance(), &tables->TbCommon());
    const CfgCommon& common = TbCommon::Instance()->Data();
    EXPECT_EQ(&tables->TbCommon()->BossLimitTime, &common.BossLimitTime);

    EXPECT_EQ(common.OfficialAddress, "http://127.0.0.1:8600");
    EXPECT_EQ(common.ServiceNumLimit, 7);
    EXPECT_TRUE(common.OpenShowEnable);
    EXPECT_FALSE(common.GuideEnable);
    EXPECT_EQ(common.SkillSiteUnlockStageIds, (std::vector{1, 3}));
    EXPECT_EQ(common.PetSiteAdLockCfgs[0].LockParams, (std::vector{11, 1}));
    // Map fields keep the file order.
    ASSERT_EQ(common.RariyColors.size(), 2u);
    EXPECT_EQ(common.RariyColors.begin()->first, RarityType::Epic);
    EXPECT_FLOAT_EQ(common.RariyColors.at(RarityType::Epic).y, 0.25f);
    EXPECT_FLOAT_EQ(common.CombineTime, 0.17f);
    EXPECT_EQ(common.EquipmentEnhanceTypes.at(EquipmentType::Ring),
              (std::vector{StatsType::HP, StatsType::ATK}));
    EXPECT_EQ(common.LeaderUpgrade.GetValue(11), 128);
    EXPECT_FLOAT_EQ(common.LeaderPos.x, -370.0f);
    EXPECT_FLOAT_EQ(common.PetDeltaPos[1].y, -1.0f);
    // Several fixture values repeat their field's number, so reading one field too early or too
    // late would show. BossLimitTime is field 46 and holds 46; FirstBuyReward is field 86 and
    // holds Num 86.
    EXPECT_EQ(common.BossLimitTime, 46);
    EXPECT_FLOAT_EQ(common.LowBattleStressVolume, 0.5f);
    EXPECT_EQ(common.LeaderEquipmentsPaths[1], "Assets/Res/Spine/shield_atlas.txt");
    EXPECT_EQ(common.MainStageRange.Max, 3);
    EXPECT_EQ(common.DungeonMaxLevel.at(StageType::Coin), 55);
    EXPECT_EQ(common.ShopGetStyles.at(PropsType::SkillTicket).Icon3, 3);
    EXPECT_EQ(common.ShopGetGemBtn2.Count, 10);
    EXPECT_EQ(common.TurnTable[0].Num, 660);
    EXPECT_EQ(common.JumpTaskActionTypes,
              (std::vector{TaskActionType::Adverture, TaskActionType::UngradeSlime}));
    EXPECT_EQ(common.ContinuBossCost.GetValue(2), 127);
    EXPECT_EQ(common.FirstBuyReward.Num, 86);
    EXPECT_EQ(common.OnceRankActivityList[0][1], RankActivity::ProgressMineDepth);
    EXPECT_TRUE(common.OnceRankActivityList[1].empty());
    EXPECT_EQ(common.AdTurntableProp.Num, 101);
    EXPECT_FLOAT_EQ(common.MineAutoSpeedSecond, 1.12f);
    EXPECT_EQ(common.AdBuffHighAddition, (std::vector{1170, 1171, 1172}));

    // Resolved when the registry was handed out, before the mine and shop tables held it.
    ASSERT_EQ(common.MineTypes[0].MineId_Ref.size(), 1u);
    // Compares addresses, so the reference must be the mine table's own record and not an equal
    // copy.
    EXPECT_EQ(common.MineTypes[0].MineId_Ref[0], &tables->TbMine().Get(5));
    ASSERT_EQ(common.ShopGifts[0].Items_Ref.size(), 1u);
    EXPECT_EQ(common.ShopGifts[0].Items_Ref[0], &tables->TbShopItem().Get(301));

    const std::string text = common.ToString();
    EXPECT_TRUE(text.starts_with("{ DevAddress:http://dev.invalid,DevPort:2,OfficialAddress:http://"))
        << text;
    EXPECT_NE(text.find(",RariyColors:[Epic:(0.5, 0.25, 1),Common:(1, 1, 1)],"), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with(",AdBuffHighAddLv:116,AdBuffHighAddition:[1170,1171,1172],}")) << text;
}

TEST(CommonSettings, MineAndShopIdsWithoutRowsResolveToNone)
{
    CommonFixture fixture;
    LoadedTables tables(fixture.Files(false));
    // An id without a row keeps its place in the list as a null, so code that walks these
    // references must check each entry.
    EXPECT_EQ(tables->TbCommon()->MineTypes[0].MineId_Ref, (std::vector<const Gameplay::CfgMine*>{nullptr}));
    EXPECT_EQ(tables->TbCommon()->ShopGifts[0].Items_Ref,
              (std::vector<const Purchase::CfgShopItem*>{nullptr}));
}

TEST(CommonSettings, AMalformedDataFileStopsTheLoad)
{
    CommonFixture fixture;
    const CfgCommon record = FromJson<CfgCommon>(fixture.Source);

    // Without its last field: the list count of AdBuffHighAddition is missing.
    {
        TableFiles files = fixture.Files();
        // Writing the last field alone gives its length in bytes. Cutting that many bytes off the
        // end stops the file exactly at a field border.
        ConfigWriter last;
        WriteRecord(last, record.AdBuffHighAddition);
        auto& data = files.Data["global_tbcommon"];
        data.resize(data.size() - static_cast<std::size_t>(last.Size()));
        try
        {
            Tables tables(files.IndexLoader(), files.DataLoader());
            // Reached only if the constructor throws nothing, which would otherwise let the test
            // pass unnoticed.
            ADD_FAILURE() << "a short record loaded";
        }
        catch (const ConfigFormatError& e)
        {
            EXPECT_STREQ(e.what(), "global_tbcommon: short read");
        }
    }
    {
        TableFiles files = fixture.Files();
        // Puts a row count of 2 at the start of the data, where a one-row table must hold 1.
        WriteTable<TbCommon>(files, {record, record});
        try
        {
            Tables tables(files.IndexLoader(), files.DataLoader());
            ADD_FAILURE() << "two records loaded";
        }
        catch (const ConfigFormatError& e)
        {
            EXPECT_STREQ(e.what(), "global_tbcommon: table mode=one, but size != 1");
        }
    }
    // One load for each map field. A name that is not a map field would be written normally, load
    // without an error and so fail the test.
    for (const char* field : {"RariyColors", "EquipmentEnhanceTypes", "DungeonMaxLevel", "ShopGetStyles"})
    {
        SCOPED_TRACE(field);
        TableFiles files = fixture.Files();
        ConfigWriter data;
        // The row count of a one-row table. It has to be 1 for the reader to get past the size
        // check and reach the repeated key.
        data.WriteSize(1);
        RepeatFirstKey repeat{data, field};
        // The visitor only reads the fields, so the record is unchanged for the next round of the
        // loop.
        const_cast<CfgCommon&>(record).Visit(repeat);
        files.Data["global_tbcommon"] = data.Take();
        try
        {
            Tables tables(files.IndexLoader(), files.DataLoader());
            ADD_FAILURE() << "a repeated key loaded";
        }
        catch (const ConfigFormatError& e)
        {
            EXPECT_STREQ(e.what(), "global_tbcommon: a key is repeated in a map field");
        }
    }
}
