/*
 * Tests the unit, skill and stat tables of the battle from two sides. The first tests load small
 * tables and look at written bytes, references between rows and the printed form of records;
 * TbStats is also loaded from index and data files made by hand. The scaling and unlock rules run
 * on records filled in place, without tables. The remaining tests hand rows to Problems and
 * compare the full complaint text, where an empty string means that the rows were accepted.
 */
#include "BattleFixture.h"
#include "TestTables.h"

#include "config/TableList.h"
#include "config/battle/CfgBullet.h"
#include "config/battle/CfgEnemyModel.h"
#include "config/battle/CfgLeader.h"
#include "config/battle/CfgSkill.h"
#include "config/battle/CfgStats.h"
#include "config/battle/CfgUnitStyle.h"
#include "config/global/CfgProps.h"

#include <gtest/gtest.h>

using namespace Cfg;
using namespace Cfg::Battle;
using BattleFixture::Built;
using BattleFixture::Json;
using BattleFixture::Problems;
using BattleFixture::Row;

TEST(BattleUnitTables, RowsReadInFileOrderAndResolveTheirReferences)
{
    // The rows form a chain from enemy model 4 to style 2 to bullet 3. Style 5, used by leader 1,
    // has bullet id 0 and so ends without a reference.
    Built built({
        {"battle_tbbullet",
         {Row("battle_tbbullet", {{"Id", 3}, {"Speed", 1200}, {"HitNoRotatation", true}})}},
        {"battle_tbunitstyle",
         {Row("battle_tbunitstyle",
              {{"Id", 2}, {"Bullet", 3}, {"ShootPos", Json::array({40, 60})}, {"Scale", 0.8}}),
          Row("battle_tbunitstyle", {{"Id", 5}, {"Bullet", 0}})}},
        {"battle_tbenemymodel",
         {Row("battle_tbenemymodel",
              {{"Id", 4}, {"UnitStyle", 2}, {"StatsRatio", Json::array({Json::array({"HP", 15000})})}})}},
        {"battle_tbleader",
         {Row("battle_tbleader", {{"Id", 1},
                                  {"Quality", "SS"},
                                  {"UnitStyleId", 5},
                                  {"Effects", Json::array({{{"Type", "ATK"}, {"Value", "250"}}})}})}},
    });
    // The model row checked next takes six bytes: id 4, style 2, one ratio, key 1 for HP, then
    // 15000. That is 0x3A98, stored in two bytes as BA 98 with the top bit of the first byte set.
    Tables& tables = *built.Tables;

    // The stored fields in file order; the map of stat ratios as key and value.
    EXPECT_EQ(built.Files.Data.at("battle_tbenemymodel"),
              TestCfg::Bytes({std::byte{0x04}, std::byte{0x02}, std::byte{0x01}, std::byte{0x01},
                              std::byte{0xBA}, std::byte{0x98}}));
    const CfgEnemyModel& model = tables.TbEnemyModel().Get(4);
    // An ASSERT, since the next line follows the pointer and a null would crash the test program
    // instead of failing one test.
    ASSERT_NE(model.UnitStyle_Ref, nullptr);
    EXPECT_EQ(model.UnitStyle_Ref->Id, 2);
    ASSERT_NE(model.UnitStyle_Ref->Bullet_Ref, nullptr);
    EXPECT_EQ(model.UnitStyle_Ref->Bullet_Ref->Speed, 1200);
    // A style without a projectile strikes directly.
    EXPECT_EQ(tables.TbUnitStyle().Get(5).Bullet_Ref, nullptr);

    // The effect's value is the string "250" in the source and prints as a bare number. The
    // printed form has a comma after each field, the last one included.
    EXPECT_EQ(tables.TbLeader().Get(1).ToString(),
              "{ Id:1,UnlockGem:0,Quality:SS,Effects:[{ Type:ATK,Value:250,}],Skill:0,UnitStyleId:5,Name:0,"
              "IconPath:,GrayIconPath:,}");
    EXPECT_EQ(
        tables.TbUnitStyle().Get(2).ToString(),
        "{ Id:2,Name:0,AtkSfx:None,Bullet:3,ShootPos:(40, 60),Height:100,ShadowType:0,ShadowSize:(1, 1),"
        "HpBarType:0,Scale:0.8,Skin:default,ResPath:,HittedEffPos:(0, 0),HittedEffPath:,DeathEffPath:,}");
    EXPECT_EQ(tables.TbBullet().Get(3).ToString(),
              "{ Id:3,FlyType:0,DeltaHeight:0,MainAxisY:false,ArrivedHit:false,Speed:1200,HitRange:10,"
              "DelayMove:0,DelayHide:0,HitShake:false,HitNoRotatation:true,ResPath:,HitEffectPath:,}");
}

TEST(BattleUnitTables, SkillRowsKeepEveryField)
{
    // Fields not named here, such as CoolDown 10 and EffectRange 500, come from the defaults. The
    // Duration of -1 shows that a negative number survives writing and reading.
    Built built(
        {{"battle_tbskill",
          {Row("battle_tbskill", {{"Id", 7},
                                  {"Type", "Shield"},
                                  {"OwnedEffect", {{"Base", 100}, {"Delta", 20}, {"Grade", 5}}},
                                  {"Duration", -1},
                                  {"ExtraParams", Json::array({30, 8000, 2500})},
                                  {"SubResPath", Json::array({"Assets/Res/Effects/ShieldHit.prefab"})}})}}});
    const CfgSkill& skill = built.Tables->TbSkill().Get(7);
    EXPECT_EQ(skill.ToString(),
              "{ Id:7,Valid:true,Type:Shield,Rarity:Common,LockCfg:{ FrontId:0,LockType:None,LockParams:[],},"
              "OwnedEffect:{ Base:100,Delta:20,Grade:5,},EffectValue:{ Base:0,Delta:0,Grade:1,},CoolDown:10,"
              "Duration:-1,EffectSpeed:0,EffectRange:500,EffectDelay:0,EffectFade:0,EffectType:0,"
              "EffectBullets:[],ExtraParams:[30,8000,2500],Name:0,Des:0,IconPath:,GrayIconPath:,ResPath:,"
              "SubResPath:[Assets/Res/Effects/ShieldHit.prefab],}");
    // With a grade of 5, level 6 has earned one step of 20 on top of the base 100.
    EXPECT_EQ(skill.OwnedEffect.GetValue(6), 120);
}

TEST(TbStats, TwoIndexesFileOneRowAsTwoEqualRecords)
{
    // The index entry 0C 07 1F: StatsType 12, Id 7, at offset 31.
    TestCfg::Files files;
    // The leading 01 is the number of entries. Both keys stand in the index before the offset,
    // which is why a lookup of an absent key can be answered from the index alone.
    files.Index["battle_tbstats"] = {std::byte{0x01}, std::byte{0x0C}, std::byte{0x07}, std::byte{0x1F}};
    // The 31 filler bytes push the row to offset 31, the 1F of the index entry, so a reader that
    // ignored the offset would start in the filler.
    files.Data["battle_tbstats"] = TestCfg::Bytes(31, std::byte{0xEE});
    CfgStats row;
    row.Id = 7;
    row.StatsType = StatsType::ASPDPet;
    row.IsRatio = true;
    row.Name = 20012;
    row.Icon = "Assets/Res/Textures/UI/Stats/ASPDPet.png";
    // WriteRows appends behind the filler and returns the offset of each row. The 31 must agree
    // with the index entry written above.
    EXPECT_EQ(TestCfg::WriteRows(files.Data["battle_tbstats"], std::vector{row}), std::vector{31});
    TbStats stats(files.IndexLoader()("battle_tbstats"), files.DataLoader());
    const TableRegistry registry;
    stats.CacheTables(registry);

    // A stat that the index lacks gives none without the data file being read.
    EXPECT_EQ(stats.GetByStatsType(StatsType::ATK), nullptr);
    EXPECT_EQ(stats.GetById(8), nullptr);
    // Checked before the lookups that succeed, because those need the data file.
    EXPECT_EQ(files.DataLoads["battle_tbstats"], 0);

    const CfgStats* byType = stats.GetByStatsType(StatsType::ASPDPet);
    const CfgStats* byId = stats.GetById(7);
    ASSERT_NE(byType, nullptr);
    ASSERT_NE(byId, nullptr);
    // The two lookups return different objects with equal content, so records of this table cannot
    // be matched by comparing addresses.
    EXPECT_NE(byType, byId);
    EXPECT_EQ(byType->ToString(), row.ToString());
    EXPECT_EQ(
        byId->ToString(),
        "{ Id:7,StatsType:ASPDPet,IsRatio:true,Growth:false,MaxLevel:0,PreStatsType:ATK,PreStatsLevel:0,"
        "Name:20012,Desc:0,Icon:Assets/Res/Textures/UI/Stats/ASPDPet.png,IconGrey:,}");
    // The list holds the record filed under the stat type and not the one filed under the id, so
    // the row appears once.
    EXPECT_EQ(stats.DataList(), std::vector<const CfgStats*>{byType});
}

TEST(CfgEnemyModel, ScalesTheStatsItNamesTruncatingTowardZero)
{
    CfgEnemyModel model;
    // Ratios count in ten-thousandths: 15000 means 1.5, so 1000 becomes 1000 * 15000 / 10000 =
    // 1500. With 3333, the value -7 gives -2.3331 and ends as -2, where rounding down would give
    // -3.
    model.StatsRatio.emplace(StatsType::HP, 15000);
    model.StatsRatio.emplace(StatsType::CHC, 3333);
    const struct
    {
        StatsType type;
        // Values are kept as decimal text because the last case has thirty digits, more than a
        // 64-bit integer can hold. Its result must be exact to the last digit.
        const char* value;
        const char* scaled;
    } cases[] = {
        {StatsType::HP, "1000", "1500"},
        {StatsType::ATK, "50", "50"},  // not scaled by the model
        {StatsType::CHC, "7", "2"},    // 2.3331
        {StatsType::CHC, "-7", "-2"},
        {StatsType::HP, "123456789012345678901234567890", "185185183518518518351851851835"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(model.ScaleStat(c.type, BigInteger::Parse(c.value)), BigInteger::Parse(c.scaled))
            << c.value;
}

TEST(CfgLeader, AnEffectCountsOnceTheLevelReachesItsUnlockLevel)
{
    CfgLeader leader;
    leader.Effects.resize(4);
    // An effect counts from its unlock level on: level 10 already counts the effect set to 10,
    // level 9 does not.
    const std::vector<std::int32_t> unlock = {1, 10, 20};
    const struct
    {
        std::int32_t level;
        std::vector<bool> counted;
    } cases[] = {
        {10, {true, true, false, false}},
        {9, {true, false, false, false}},
        {0, {false, false, false, false}},
        {99, {true, true, true, false}},  // the fourth effect has no unlock level
    };
    // The inner loop runs to index 4, one past the four effects. The size test in front keeps the
    // expected list from being read out of range and makes false the expected answer there.
    for (const auto& c : cases)
        for (std::size_t i = 0; i < 5; ++i)
            EXPECT_EQ(leader.EffectCounts(i, c.level, unlock), i < c.counted.size() && c.counted[i])
                << "level " << c.level << ", effect " << i;
}

TEST(BattleUnitTables, TheBuilderRefusesRowsTheBattleCannotUse)
{
    // The only bullet row in every case below, so a skill that names bullet 3 resolves and one
    // that names bullet 4 does not.
    const auto bullet = Row("battle_tbbullet", {{"Id", 3}});
    const struct
    {
        const char* name;
        std::vector<Json> skills;
        // Messages count rows from 1 but list elements from 0, so the first bullet of the first
        // skill is "row 1" and "EffectBullets[0]".
        const char* problem;
    } cases[] = {
        {"missing bullet",
         {Row("battle_tbskill", {{"Type", "EggThrow"}, {"EffectBullets", Json::array({4})}})},
         "battle_tbskill.json: row 1: field EffectBullets[0]: no row 4 in battle_tbbullet\n"},
        {"too few parameters",
         {Row("battle_tbskill", {{"Type", "Battlesphere"},
                                 {"EffectBullets", Json::array({3})},
                                 {"ExtraParams", Json::array({1, 2})}})},
         "battle_tbskill.json: row 1: field ExtraParams: Battlesphere reads 3 parameter(s), found 2\n"},
        {"no bullet",
         {Row("battle_tbskill",
              {{"Type", "HellSoldier"}, {"ExtraParams", Json::array({1, 2, 3, 4, 5, 6, 7, 8})}})},
         "battle_tbskill.json: row 1: field EffectBullets: HellSoldier reads 1 bullet(s), found 0\n"},
        {"a kind without behaviour",
         {Row("battle_tbskill", {{"Type", "IrradiatingComet"}})},
         "battle_tbskill.json: row 1: field Type: the battle makes no skill of type IrradiatingComet\n"},
        {"an ad lock without its ad",
         {Row("battle_tbskill", {{"LockCfg", {{"LockType", "Ad"}}}})},
         "battle_tbskill.json: row 1: field LockCfg.LockParams: an unlock by Ad needs its ad configuration "
         "in LockParams[0]\n"},
        {"a front skill that does not exist",
         {Row("battle_tbskill", {{"LockCfg", {{"FrontId", 9}}}})},
         "battle_tbskill.json: row 1: field LockCfg.FrontId: no row 9 in battle_tbskill\n"},
        {"well formed",
         {Row("battle_tbskill", {{"Id", 1},
                                 {"Type", "DarkClouds"},
                                 {"EffectBullets", Json::array({3})},
                                 {"ExtraParams", Json::array({1, 2, 3})}}),
          Row("battle_tbskill", {{"Id", 2}, {"Type", "Rage"}, {"LockCfg", {{"FrontId", 1}}}})},
         ""},
    };
    // These sources leave out global_tbprops, so the valid skills here are not asked for a props
    // row. Adding that table without matching Skill rows would add complaints to the expected
    // texts.
    for (const auto& c : cases)
        EXPECT_EQ(Problems<AllTables>({{"battle_tbbullet", {bullet}}, {"battle_tbskill", c.skills}}),
                  c.problem)
            << c.name;

    // One row can raise several problems: the missing skill does not stop the check of the missing
    // style, and they come in field order.
    EXPECT_EQ(Problems<AllTables>(
                  {{"battle_tbleader", {Row("battle_tbleader", {{"Skill", 6}, {"UnitStyleId", 2}})}}}),
              "battle_tbleader.json: row 1: field Skill: no row 6 in battle_tbskill\n"
              "battle_tbleader.json: row 1: field UnitStyleId: no row 2 in battle_tbunitstyle\n");
}

TEST(BattleUnitTables, TheBuilderRefusesAValidSkillWithoutItsPropsRow)
{
    // Keeps the props table from being empty, so the check for a skill's props row runs even in
    // the cases that give no such row.
    const auto gold = Row("global_tbprops", Json::object());
    // A props row belongs to a skill through its Type and Index, not its Id: Type Skill with Index
    // 7 stands for skill 7, whatever the 4607 is.
    const auto skillProps = Row("global_tbprops", {{"Id", 4607}, {"Type", "Skill"}, {"Index", 7}});
    const auto reaper = Row("battle_tbskill", {{"Id", 7}});
    // Being carried by a leader, weapon or armor does not excuse a valid skill, so those cases
    // expect the same text as a plain skill without its props row.
    const char* missing =
        "battle_tbskill.json: row 1: field Id: skill 7 (Rage) has no row of kind Skill with "
        "Index 7 in global_tbprops, so no account can own it\n";
    const struct
    {
        const char* name;
        BattleFixture::Sources sources;
        const char* problem;
    } cases[] = {
        {"its props row", {{"global_tbprops", {gold, skillProps}}, {"battle_tbskill", {reaper}}}, ""},
        {"no props row", {{"global_tbprops", {gold}}, {"battle_tbskill", {reaper}}}, missing},
        {"a props row of another kind",
         {{"global_tbprops", {gold, Row("global_tbprops", {{"Id", 4707}, {"Type", "Pet"}, {"Index", 7}})}},
          {"battle_tbskill", {reaper}}},
         missing},
        {"a skill out of play",
         {{"global_tbprops", {gold}},
          {"battle_tbskill", {Row("battle_tbskill", {{"Id", 7}, {"Valid", false}})}}},
         ""},
        // The skills of leaders, weapons and armors come with them and are not valid: a valid one
        // would take a cell of the skills page that no account can fill.
        {"a leader's skill",
         {{"global_tbprops", {gold}},
          {"battle_tbskill", {reaper}},
          {"battle_tbleader", {Row("battle_tbleader", {{"Skill", 7}})}}},
         missing},
        {"a weapon's skill",
         {{"global_tbprops", {gold}},
          {"battle_tbskill", {reaper}},
          {"gear_tbweapon", {Row("gear_tbweapon", {{"SkillId", 7}})}}},
         missing},
        {"an armor's skill",
         {{"global_tbprops", {gold}},
          {"battle_tbskill", {reaper}},
          {"gear_tbarmor", {Row("gear_tbarmor", {{"SkillId", 7}})}}},
         missing},
        {"a carried skill out of play",
         {{"global_tbprops", {gold}},
          {"battle_tbskill", {Row("battle_tbskill", {{"Id", 7}, {"Valid", false}})}},
          {"gear_tbweapon", {Row("gear_tbweapon", {{"SkillId", 7}})}}},
         ""},
        {"a valid skill of a type without a description",
         {{"global_tbprops", {gold, skillProps}},
          {"battle_tbskill", {Row("battle_tbskill", {{"Id", 7}, {"Type", "Shield"}, {"ExtraParams", Json::array({1, 2, 3})}})}}},
         "battle_tbskill.json: row 1: field Type: skill 7 is valid but the skill detail has no description for "
         "type Shield\n"},
        // A fixture without props rows has nothing to check against.
        {"no props table", {{"battle_tbskill", {reaper}}}, ""},
    };
    // Reference ids left at the default 0, such as the leader's UnitStyleId, raise no complaint,
    // so the sources need no rows for them.
    for (const auto& c : cases)
        EXPECT_EQ(Problems<AllTables>(c.sources), c.problem) << c.name;
}

TEST(TbStats, AFullSetNeedsARowForEveryStat)
{
    std::vector<Json> rows;
    // Rows follow the enum order and each Id is one above the enum value, so the stat with value
    // 12 gets Id 13.
    for (StatsType type : EnumValues<StatsType>)
        rows.push_back(
            Row("battle_tbstats", {{"Id", static_cast<int>(type) + 1}, {"StatsType", EnumToString(type)}}));
    // The list names just this table, so its source alone makes a full set and the search for
    // missing stats runs.
    EXPECT_EQ(Problems<TypeList<TbStats>>({{"battle_tbstats", rows}}), "");
    // Position 12 holds ASPDPet, whose enum value is 12. Erasing another position would change the
    // stat named in the message.
    rows.erase(rows.begin() + 12);
    EXPECT_EQ(Problems<TypeList<TbStats>>({{"battle_tbstats", rows}}),
              "battle_tbstats.json: no row for the stat ASPDPet\n");
    // A fixture that leaves the table out checks nothing of it.
    using StatsAndProps = TypeList<TbStats, Global::TbProps>;
    // Only one of the two listed tables has a source, so the set is not full and the absent stats
    // are not reported.
    EXPECT_EQ(Problems<StatsAndProps>({{"global_tbprops", {}}}), "");
}
