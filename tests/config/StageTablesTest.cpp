/*
 * Checks the stage and dungeon tables from JSON rows through the builder to loaded rows with
 * resolved references. The tests share one small set of rows that stages refer to and add the
 * stage rows under test to it. Built builds and loads such a set, while Problems returns the
 * builder's messages as one text, empty when the set is accepted. One test writes the index and
 * data bytes itself, because loading tolerates an id without a row while the builder reports it.
 */
#include "BattleFixture.h"
#include "TestTables.h"

#include "config/TableList.h"
#include "config/battle/CfgDungeonEnter.h"
#include "config/battle/CfgEnemyModel.h"
#include "config/battle/CfgEnemyStats.h"
#include "config/battle/CfgGemStage.h"
#include "config/battle/CfgMainStage.h"
#include "config/battle/CfgRelicStage.h"
#include "config/battle/CfgScene.h"
#include "config/battle/CfgTraitStage.h"

#include <gtest/gtest.h>

using namespace Cfg;
using namespace Cfg::Battle;
using BattleFixture::Built;
using BattleFixture::Json;
using BattleFixture::Problems;
using BattleFixture::Row;

namespace
{

// Num goes in as a string, like CoinDrop and the relic Drops, while Possibility is a plain number.
Json DropsRow(int id, const char* num)
{
    return {{"DropsId", id}, {"Num", num}, {"Possibility", 0}};
}

// A small campaign: two enemy models, two stat sets, a scene and a gold prop.
BattleFixture::Sources Campaign()
{
    // The gaps matter as much as the rows. Stats run from 21 to 25 without a break, so a relic
    // stage starting at 21 has stats for five levels. Props 7 and 9, unit style 2, enemy model 13
    // and stats 26 must stay absent, since tests below expect them to be reported or to read as
    // null.
    return {
        {"global_tbprops",
         {Row("global_tbprops", {{"Id", 1}}), Row("global_tbprops", {{"Id", 30}, {"Type", "RelicCoin"}})}},
        {"battle_tbunitstyle", {Row("battle_tbunitstyle", {{"Id", 1}})}},
        {"battle_tbenemymodel",
         {Row("battle_tbenemymodel", {{"Id", 11}, {"UnitStyle", 1}}),
          Row("battle_tbenemymodel", {{"Id", 12}, {"UnitStyle", 1}})}},
        {"battle_tbenemystats",
         {Row("battle_tbenemystats", {{"Id", 21}}),
          Row("battle_tbenemystats", {{"Id", 22}, {"IsBoss", true}}),
          Row("battle_tbenemystats", {{"Id", 23}}), Row("battle_tbenemystats", {{"Id", 24}}),
          Row("battle_tbenemystats", {{"Id", 25}})}},
        {"battle_tbscene",
         {Row("battle_tbscene", {{"Id", 3}}), Row("battle_tbscene", {{"Id", 4}}),
          Row("battle_tbscene", {{"Id", 5}})}},
    };
}

}  // namespace

TEST(StageTables, AMainStageResolvesItsEnemiesSceneAndStats)
{
    auto sources = Campaign();
    // Nnumbers and Enemies go together by position, so three numbers need three layers. The middle
    // layer brings 0 enemies and may therefore have an empty List. The second row sets nothing but
    // its Id, which leaves its references at 0.
    sources["battle_tbmainstage"] = {
        Row("battle_tbmainstage", {{"Id", 1},
                                   {"StageDegree", "Hard"},
                                   {"Chapter", 3},
                                   {"Level", 7},
                                   {"Nnumbers", Json::array({2, 0, 3})},
                                   {"Enemies", Json::array({{{"List", Json::array({11, 12})}},
                                                            {{"List", Json::array()}},
                                                            {{"List", Json::array({12})}}})},
                                   {"BossModel", 12},
                                   {"SceneId", 3},
                                   {"EnemyBaseStats", 21},
                                   {"BossStats", 22},
                                   {"BossDrops", DropsRow(1, "500")},
                                   {"CoinDrop", "15"},
                                   {"WaveCount", 4},
                                   {"WaveStart", 800},
                                   {"WaveGap", 1200}}),
        Row("battle_tbmainstage", {{"Id", 2}})};
    Built built(sources);
    TbMainStage& stages = built.Tables->TbMainStage();

    const CfgMainStage& stage = stages.Get(1);
    // The size checks are ASSERTs because the lines after them index into these lists and would
    // read past the end if the test went on.
    ASSERT_EQ(stage.Enemies.size(), 3u);
    ASSERT_EQ(stage.Enemies[0].List_Ref.size(), 2u);
    EXPECT_EQ(stage.Enemies[0].List_Ref[1]->Id, 12);
    // Comparing addresses shows that the reference is the very row the enemy model table hands
    // out, not a copy with equal contents.
    EXPECT_EQ(stage.Enemies[2].List_Ref[0], &built.Tables->TbEnemyModel().Get(12));
    EXPECT_EQ(stage.BossModel_Ref, &built.Tables->TbEnemyModel().Get(12));
    EXPECT_EQ(stage.SceneId_Ref, &built.Tables->TbScene().Get(3));
    EXPECT_EQ(stage.EnemyBaseStats_Ref->Id, 21);
    EXPECT_TRUE(stage.BossStats_Ref->IsBoss);
    // The text lists ids but no _Ref fields, leaves strings and amounts unquoted and ends each
    // object with a comma. Name and WaveNum are not set in the row above and show their defaults.
    EXPECT_EQ(
        stage.ToString(),
        "{ Id:1,Name:,StageDegree:Hard,Chapter:3,Level:7,WaveNum:0,Nnumbers:[2,0,3],"
        "Enemies:[{ List:[11,12],},{ List:[],},{ List:[12],}],BossModel:12,SceneId:3,EnemyBaseStats:21,"
        "BossStats:22,BossDrops:{ DropsId:1,Num:500,Possibility:0,},CoinDrop:15,WaveCount:4,WaveStart:800,"
        "WaveGap:1200,}");

    // Ids of 0 name no row.
    const CfgMainStage& empty = stages.Get(2);
    EXPECT_EQ(empty.BossModel_Ref, nullptr);
    EXPECT_EQ(empty.SceneId_Ref, nullptr);
    EXPECT_EQ(empty.BossStats_Ref, nullptr);
    // Here the key itself has no row, unlike the zero references above, which belong to a row that
    // exists.
    EXPECT_EQ(stages.GetOrDefault(3), nullptr);
}

TEST(StageTables, AReferenceToAMissingRowReadsAsNone)
{
    // Written by hand: the builder refuses such rows.
    TestCfg::Files files;
    CfgMainStage stage;
    stage.Id = 5;
    stage.SceneId = 9;
    // One id with a row and one without, so the test sees how a list behaves when part of it
    // cannot be resolved.
    stage.Enemies.emplace_back().List = {11, 13};
    // The index holds the row count, then a key and a data offset for each row, in that order.
    // WriteRows fills the data file and returns the offsets, so its first result is where row 5
    // starts.
    ConfigWriter index;
    index.WriteSize(1);
    index.WriteInt(5);
    index.WriteInt(TestCfg::WriteRows(files.Data["battle_tbmainstage"], std::vector{stage})[0]);
    files.Index["battle_tbmainstage"] = index.Take();
    // The resolved pointers below lead to rows of these tables, so built has to stay alive as long
    // as they are read.
    auto built = Built(Campaign());
    TableRegistry registry;
    registry.Add(built.Tables->TbEnemyModel());
    registry.Add(built.Tables->TbScene());
    registry.Add(built.Tables->TbEnemyStats());
    TbMainStage stages(files.IndexLoader()("battle_tbmainstage"), files.DataLoader());
    // Has to follow the Add calls and precede the first Get, since the registry is where the stage
    // table finds the tables its ids name.
    stages.CacheTables(registry);

    const CfgMainStage& read = stages.Get(5);
    EXPECT_EQ(read.SceneId_Ref, nullptr);
    ASSERT_EQ(read.Enemies[0].List_Ref.size(), 2u);
    EXPECT_EQ(read.Enemies[0].List_Ref[0]->Id, 11);
    // A missing row keeps its place as null instead of being dropped, so List and List_Ref still
    // match by index. Code that walks List_Ref has to check each entry.
    EXPECT_EQ(read.Enemies[0].List_Ref[1], nullptr);
}

TEST(StageTables, TheDungeonEntriesAreKeyedByTheirStageType)
{
    auto sources = Campaign();
    sources["battle_tbdungeonenter"] = {
        Row("battle_tbdungeonenter", {{"Type", "Trait"}, {"Name", 410004}, {"UnLockType", "Characteristic"}}),
        Row("battle_tbdungeonenter", {{"Type", "Gem"}, {"KeyPropsId", 1}, {"AdType", "ShopEquip"}})};
    Built built(sources);
    // Count 2, then the key 04 at offset 0 and the key 01 behind the first row.
    const auto& index = built.Files.Index.at("battle_tbdungeonenter");
    // One byte for the count and two for each row: key at 1 and offset at 2, then key at 3 and
    // offset at 4. This works out because each value here is small enough for a single byte.
    ASSERT_EQ(index.size(), 5u);
    EXPECT_EQ(index[1], std::byte{0x04});
    EXPECT_EQ(index[3], std::byte{0x01});

    TbDungeonEnter& dungeons = built.Tables->TbDungeonEnter();
    EXPECT_EQ(dungeons.Get(StageType::Trait).Name, 410004);
    EXPECT_EQ(dungeons.Get(StageType::Trait).UnLockType, SystemUnLockType::Characteristic);
    // Coin is a valid stage type, but no row above uses it.
    EXPECT_EQ(dungeons.GetOrDefault(StageType::Coin), nullptr);
    ASSERT_EQ(dungeons.DataList().size(), 2u);
    // DataList keeps the order of the rows, not of the keys: Gem has the lower key, 1 against 4,
    // yet stays second.
    EXPECT_EQ(dungeons.DataList()[1]->Type, StageType::Gem);
}

TEST(StageTables, TheOneRowDungeonsReadTheirLevelsAndWaves)
{
    auto sources = Campaign();
    sources["battle_tbrelicstage"] = {
        Row("battle_tbrelicstage", {{"LimitTime", 90},
                                    {"SceneIds", Json::array({3, 4, 5})},
                                    {"BuildingModels", Json::array({11, 12})},
                                    {"EnemyModels", Json::array({11})},
                                    {"EnemyCount", 2},
                                    {"StartStatsId", 21},
                                    {"DropPropsId", 30},
                                    {"Drops", Json::array({"10", "20", "30", "40", "50"})}})};
    // The drop lists are nested in step: one coin amount, one DropTypeCount row and one
    // DropNumRange row. That row holds two ranges because DropTypeCount lists two rarities, even
    // though the second count is 0.
    sources["battle_tbtraitstage"] = {
        Row("battle_tbtraitstage",
            {{"SceneId", 4},
             {"BossStyle", 1},
             {"SleepTime", 2.5},
             {"StatsIds", Json::array({21, 22})},
             {"DropCoins", Json::array({"100"})},
             {"DropTypeCount", Json::array({Json::array({1, 0})})},
             {"DropNumRange",
              Json::array({Json::array({{{"Min", 1}, {"Max", 3}}, {{"Min", 0}, {"Max", 0}}})})}})};
    sources["battle_tbgemstage"] = {
        Row("battle_tbgemstage", {{"Id", 1},
                                  {"SceneId", 5},
                                  {"EnemyStyles", Json::array({1, 1, 1})},
                                  {"EnemyStats", Json::array({21, 22, 23, 24})}})};
    Built built(sources);

    // Instance is static and has to return the table loaded by built, so it is used only after the
    // build. The arrow on the table reaches straight into its single row.
    const TbRelicStage& relic = *TbRelicStage::Instance();
    EXPECT_EQ(&relic, &built.Tables->TbRelicStage());
    EXPECT_EQ(relic->LimitTime, 90);
    ASSERT_NE(relic->DropPropsId_Ref, nullptr);
    EXPECT_EQ(relic->DropPropsId_Ref->Type, PropsType::RelicCoin);
    // Level 5 of three scenes and two buildings.
    EXPECT_EQ(relic->SceneIdOfLevel(5), 5);
    // Level 5 lies past the end of both lists and still gets an entry, the third scene and the
    // second building. Going round the lists from level 1 would give scene 4 and building 11
    // instead.
    EXPECT_EQ(relic->BuildingModelOfLevel(5), 12);
    // Stats ids count up from StartStatsId, which belongs to level 1: 21 + (5 - 1) = 25.
    EXPECT_EQ(relic->StatsIdOfLevel(5), 25);
    EXPECT_EQ(relic->DropsOfLevel(5), 50);
    EXPECT_EQ(relic->DropsOfLevel(1), 10);
    // Drops do not carry on past their list as scenes do: levels outside 1 to 5 give 0.
    EXPECT_EQ(relic->DropsOfLevel(6), 0);
    EXPECT_EQ(relic->DropsOfLevel(0), 0);

    const CfgTraitStage& trait = built.Tables->TbTraitStage().Data();
    EXPECT_FLOAT_EQ(trait.SleepTime, 2.5f);
    EXPECT_EQ(trait.DropNumRange[0][0].Max, 3);
    // The extra parentheses keep the comma in the braces from splitting the macro's arguments.
    EXPECT_EQ(trait.DropTypeCount[0], (std::vector<std::int32_t>{1, 0}));

    // Four waves, the fourth taking the first style again.
    const CfgGemStage& gem = built.Tables->TbGemStage().Get(1);
    // The count follows the four EnemyStats entries, not the three styles.
    EXPECT_EQ(gem.WaveCount(), 4);
    // Works on a copy, so the loaded row stays as it is. The styles 7, 8 and 9 need no rows, since
    // StyleOfWave returns just the id. Waves count from 0: wave 3 of three styles gives 3 % 3 = 0,
    // the first entry, 7.
    CfgGemStage styles = gem;
    styles.EnemyStyles = {7, 8, 9};
    EXPECT_EQ(styles.StyleOfWave(3), 7);
    EXPECT_EQ(styles.StyleOfWave(2), 9);
    styles.EnemyStyles.clear();
    // An empty list needs its own answer, as a remainder by its size would divide by zero.
    EXPECT_EQ(styles.StyleOfWave(3), 0);
    CfgRelicStage bare;
    EXPECT_EQ(bare.SceneIdOfLevel(2), 0);
}

TEST(StageTables, TheDungeonListTakesAtMostFourDungeons)
{
    auto sources = Campaign();
    std::vector<Json> rows;
    for (const char* type : {"Gem", "Coin", "Relic", "Trait", "Main"})
        rows.push_back(Row("battle_tbdungeonenter", {{"Type", type}}));
    sources["battle_tbdungeonenter"] = rows;
    // Looks for a part of the text, so other messages would not disturb this check.
    EXPECT_NE(Problems<AllTables>(sources).find("has 5 rows; the dungeon list shows at most 4"), std::string::npos)
        << Problems<AllTables>(sources);
    // Drops Main and leaves four rows, the largest number allowed.
    rows.pop_back();
    sources["battle_tbdungeonenter"] = rows;
    EXPECT_EQ(Problems<AllTables>(sources).find("the dungeon list shows at most 4"), std::string::npos);
}

TEST(StageTables, TheBuilderRefusesStagesTheBattleCannotBuild)
{
    // Each case breaks one rule. In the relic case with StartStatsId 24, three Drops mean three
    // levels, which need stats 24, 25 and 26, and level 3 is the first without a row. Rows in the
    // messages count from 1, but list positions from 0, so EnemyStats[1] is the second entry, 26.
    const struct
    {
        const char* table;
        // Holds just the fields that differ from the table's entry in valid.
        Json row;
        // Compared with the whole output, final newline included, so a case that broke a second
        // rule as well would fail.
        const char* problem;
    } cases[] = {
        {"battle_tbmainstage",
         {{"Nnumbers", Json::array({1, 1})}, {"Enemies", Json::array({{{"List", Json::array({11})}}})}},
         "battle_tbmainstage.json: row 1: field Enemies: needs a layer for each entry of Nnumbers\n"},
        {"battle_tbmainstage",
         {{"Nnumbers", Json::array({0, 2})},
          {"Enemies", Json::array({{{"List", Json::array()}}, {{"List", Json::array()}}})}},
         "battle_tbmainstage.json: row 1: field Enemies[1].List: a layer that brings enemies needs enemy "
         "models\n"},
        {"battle_tbmainstage",
         {{"BossDrops", DropsRow(7, "1")}},
         "battle_tbmainstage.json: row 1: field BossDrops.DropsId: no row 7 in global_tbprops\n"},
        {"battle_tbmainstage",
         {{"BossModel", 13}},
         "battle_tbmainstage.json: row 1: field BossModel: no row 13 in battle_tbenemymodel\n"},
        {"battle_tbgemstage",
         {{"EnemyStyles", Json::array()}},
         "battle_tbgemstage.json: row 1: field EnemyStyles: needs at least one unit style\n"},
        {"battle_tbgemstage",
         {{"EnemyStats", Json::array({21, 26})}},
         "battle_tbgemstage.json: row 1: field EnemyStats[1]: no row 26 in battle_tbenemystats\n"},
        {"battle_tbgoldstage",
         {{"BossStyle", 2}},
         "battle_tbgoldstage.json: row 1: field BossStyle: no row 2 in battle_tbunitstyle\n"},
        {"battle_tbrelicstage",
         {{"SceneIds", Json::array()}},
         "battle_tbrelicstage.json: row 1: field SceneIds: needs at least one scene\n"},
        {"battle_tbrelicstage",
         {{"EnemyCount", 3}},
         "battle_tbrelicstage.json: row 1: field EnemyModels: escorts need at least one enemy model\n"},
        {"battle_tbrelicstage",
         {{"StartStatsId", 24}, {"Drops", Json::array({"1", "2", "3"})}},
         "battle_tbrelicstage.json: row 1: field StartStatsId (level 3): no row 26 in battle_tbenemystats\n"},
        {"battle_tbtraitstage",
         {{"DropCoins", Json::array({"5"})}},
         "battle_tbtraitstage.json: row 1: field DropCoins: DropCoins, DropTypeCount and DropNumRange need "
         "one row "
         "each\n"},
        {"battle_tbtraitstage",
         {{"DropCoins", Json::array({"5"})},
          {"DropTypeCount", Json::array({Json::array({1, 1})})},
          {"DropNumRange", Json::array({Json::array({{{"Min", 1}, {"Max", 2}}})})}},
         "battle_tbtraitstage.json: row 1: field DropNumRange[0]: needs one range per rarity of "
         "DropTypeCount\n"},
        {"battle_tbdungeonenter",
         {{"KeyPropsId", 9}},
         "battle_tbdungeonenter.json: row 1: field KeyPropsId: no row 9 in global_tbprops\n"},
    };
    // Rows the builder accepts, one for each table named in cases. A case for another table needs
    // an entry here too, or valid.at throws.
    const std::map<std::string, Json> valid = {
        {"battle_tbmainstage", Json::object()},
        {"battle_tbgemstage", {{"SceneId", 3}, {"EnemyStyles", Json::array({1})}}},
        {"battle_tbgoldstage", {{"SceneId", 3}, {"BossStats", 21}, {"BossStyle", 1}}},
        {"battle_tbrelicstage",
         {{"SceneIds", Json::array({3})}, {"BuildingModels", Json::array({11})}, {"StartStatsId", 21}}},
        {"battle_tbtraitstage", {{"SceneId", 3}, {"BossStyle", 1}, {"StatsIds", Json::array({21})}}},
        {"battle_tbdungeonenter", Json::object()},
    };
    // Proves the base rows first: a problem in one of them would also turn up in the cases built
    // on it.
    for (const auto& [table, changes] : valid)
    {
        auto sources = Campaign();
        sources[table] = {Row(table, changes)};
        EXPECT_EQ(Problems<AllTables>(sources), "") << table;
    }
    for (const auto& c : cases)
    {
        // Starts afresh for each case, so a broken row cannot carry over into the next.
        auto sources = Campaign();
        Json row = Row(c.table, valid.at(c.table));
        // A merge patch replaces arrays whole, which is how an empty SceneIds removes the valid
        // scene 3. Fields the patch does not name keep their valid values.
        row.merge_patch(c.row);
        sources[c.table] = {row};
        EXPECT_EQ(Problems<AllTables>(sources), c.problem) << c.row.dump();
    }
}
