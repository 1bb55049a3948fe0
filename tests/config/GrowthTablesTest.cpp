/*
 * Checks the growth tables from three sides: formulas on single records, rows read back after a
 * build, and the messages the builder gives for rows it refuses. Row supplies a default row that a
 * test overrides in a few fields. Built turns such rows into loaded tables, while Problems returns
 * the builder's complaints as text, empty when the rows are accepted. The builder checks
 * references between tables, so rows that are meant to pass need the rows they point to.
 */
#include "BattleFixture.h"

#include "config/TableList.h"
#include "config/gameplay/CfgMine.h"
#include "config/gear/CfgArmor.h"
#include "config/gear/CfgWeapon.h"
#include "config/illustrated/CfgPictorialBook.h"
#include "config/mastery/CfgMastery.h"
#include "config/research/CfgReSearch.h"
#include "config/trait/CfgTraitEffect.h"
#include "config/trait/CfgTraitEntry.h"

#include <gtest/gtest.h>

using namespace Cfg;
using BattleFixture::Built;
using BattleFixture::Json;
using BattleFixture::Problems;
using BattleFixture::Row;

namespace
{

// Gives the shape of the LockCfg field. For a Pay lock the builder looks up LockParams[0] in
// purchase_tbshopitem, so params is a JSON array even for one id.
Json Lock(const char* type, Json params, int front = 0)
{
    return {{"FrontId", front}, {"LockType", type}, {"LockParams", std::move(params)}};
}

// Makes one MineGrids entry whose interval bounds how many cells its kind gets. A drop of 0 names
// no item and passes without a row in global_tbprops, while 3 is reported as missing.
Json Grid(const char* type, int min, int max, int drop = 0)
{
    return {{"MineType", type},
            {"Interval", {{"Min", min}, {"Max", max}}},
            {"Item", {{"DropsId", drop}, {"Num", "1"}, {"Possibility", 0}}},
            {"TexPath", ""}};
}

}  // namespace

// Neighbours stand 160 apart around 0, so three nodes sit at -160, 0 and 160, and two at -80 and
// 80. An index outside the row, such as 0 or 5 in a row of three, falls to the last place. The
// tested counts other than 2 and 3 give 0.
TEST(CfgMastery, GetPosXPlacesANodeByItsRowCountAndIndex)
{
    const struct
    {
        std::int32_t count;
        std::int32_t index;
        float x;
    } cases[] = {
        {3, 1, -160}, {3, 2, 0},  {3, 3, 160}, {3, 0, 160}, {3, 5, 160}, {2, 1, -80},
        {2, 2, 80},   {2, 0, 80}, {1, 1, 0},   {4, 1, 0},   {4, 4, 0},   {0, 1, 0},
    };
    for (const auto& c : cases)
    {
        Mastery::CfgMastery node;
        node.RowNodeCount = c.count;
        node.Index = c.index;
        EXPECT_EQ(node.GetPosX(), c.x) << c.count << " nodes, index " << c.index;
    }
}

TEST(GrowthTables, WeaponsAndArmorsShareTheirFieldsAndLevelHundredBonus)
{
    // Both kinds take the same bonus data, so a single expected value serves the weapon and the
    // armor.
    const Json effects = {{"OwnedEffect", {{"Base", 100}, {"Delta", 10}, {"Grade", 1}}},
                          {"MaxOwnedEffect", 5000},
                          {"EquippedEffect", {{"Base", 40}, {"Delta", 4}, {"Grade", 1}}}};
    Json weapon = Row("gear_tbweapon", effects);
    // merge_patch replaces the named keys and leaves the effects in place. SkillId 8 needs the
    // battle_tbskill row supplied below, or the builder reports the reference.
    weapon.merge_patch({{"Id", 101}, {"Valid", false}, {"Rarity", "Epic"}, {"SkillId", 8}, {"Name", 120101}});
    Json armor = Row("gear_tbarmor", effects);
    armor["Id"] = 201;
    Built built({{"gear_tbweapon", {weapon}},
                 {"gear_tbarmor", {armor}},
                 {"battle_tbskill", {Row("battle_tbskill", {{"Id", 8}})}}});

    const Gear::CfgWeapon& sword = built.Tables->TbWeapon().Get(101);
    EXPECT_EQ(sword.ToString(),
              "{ Id:101,Valid:false,Rarity:Epic,LockCfg:{ FrontId:0,LockType:None,LockParams:[],},"
              "OwnedEffect:{ Base:100,Delta:10,Grade:1,},MaxOwnedEffect:5000,"
              "EquippedEffect:{ Base:40,Delta:4,Grade:1,},SkillId:8,Name:120101,IconPath:,}");
    const Gear::CfgArmor& shield = built.Tables->TbArmor().Get(201);
    for (std::int32_t level : {1, 99, 100})
    {
        // MaxOwnedEffect replaces the formula at level 100 instead of capping it: level 99 gives
        // 100 + 10 * 98 = 1080, and level 100 jumps to 5000 where the formula would give 1090. The
        // equipped bonus checked after the loop has no such jump: 40 + 4 * 99 = 436.
        const std::int64_t owned = level == 100 ? 5000 : 100 + 10 * (level - 1);
        EXPECT_EQ(sword.GetOwnedEffect(level), owned) << level;
        EXPECT_EQ(shield.GetOwnedEffect(level), owned) << level;
    }
    // The equipped bonus keeps its formula at level 100.
    EXPECT_EQ(sword.EquippedEffect.GetValue(100), 436);
}

TEST(GrowthTables, MineBookMasteryTraitAndResearchRowsRead)
{
    // The rows lean on one another: the book entry lists item 44001, mastery node 2 names node 1
    // as its front, and research 9 names itself, so its Condition refers to a present row. The
    // first trait row keeps Id 0 and holds the draw weights 6000 and 4000 for C and B. Entry 5 may
    // list D in addition, because an entry has to cover the drawable qualities, not match them.
    Built built({
        {"global_tbprops", {Row("global_tbprops", {{"Id", 44001}, {"Type", "Weapon"}, {"Index", 101}})}},
        {"gameplay_tbmine",
         {Row("gameplay_tbmine", {{"Id", 2},
                                  {"Depth", {{"Min", 10}, {"Max", 20}}},
                                  {"MineGrids", Json::array({Grid("Rock", 5, 9), Grid("Mud", 0, 0)})}})}},
        {"illustrated_tbpictorialbook",
         {Row("illustrated_tbpictorialbook", {{"Id", 3}, {"Ids", Json::array({44001})}, {"IsRatio", true}})}},
        {"mastery_tbmastery",
         {Row("mastery_tbmastery", {{"Id", 1}}),
          Row("mastery_tbmastery", {{"Id", 2}, {"FrontIds", Json::array({1})}, {"MaxLevel", 101}})}},
        {"trait_tbtraitentry",
         {Row("trait_tbtraitentry",
              {{"Quality", Json::array({"C", "B"})}, {"Addition", Json::array({"6000", "4000"})}}),
          Row("trait_tbtraitentry", {{"Id", 5},
                                     {"Quality", Json::array({"D", "C", "B"})},
                                     {"Addition", Json::array({"100", "200", "300"})}})}},
        {"trait_tbtraiteffect",
         {Row("trait_tbtraiteffect",
              {{"Id", 7},
               {"TraitEffectLevels",
                Json::array({{{"Level", 2}, {"Effects", Json::array({{{"Type", "HP"}, {"Value", "500"}}})}},
                             {{"Level", 4}, {"Effects", Json::array()}}})}})}},
        {"research_tbresearch",
         {Row("research_tbresearch", {{"Id", 9},
                                      {"Condition", Json::array({9})},
                                      {"ResourceCost", {{"BaseM", 3}, {"DeltaM", 1.5}, {"GradeM", 0}}}})}},
    });
    Tables& tables = *built.Tables;
    const auto& mine = tables.TbMine().Get(2);
    ASSERT_EQ(mine.MineGrids.size(), 2u);
    EXPECT_EQ(mine.MineGrids[1].MineType, MineType::Mud);
    EXPECT_EQ(tables.TbPictorialBook().Get(3).Ids, std::vector<std::int32_t>{44001});
    EXPECT_EQ(tables.TbMastery().Get(2).FrontIds, std::vector<std::int32_t>{1});
    // Quality and Addition are parallel lists, so B at position 2 belongs to the value 300.
    const auto& entry = tables.TbTraitEntry().Get(5);
    EXPECT_EQ(entry.Quality[2], Quality::B);
    EXPECT_EQ(entry.Addition[2], 300);
    // The draw row stays in DataList, so code that walks the entries meets it first.
    EXPECT_EQ(tables.TbTraitEntry().DataList()[0]->Id, 0);
    const auto& effect = tables.TbTraitEffect().Get(7);
    EXPECT_EQ(
        effect.ToString(),
        "{ Id:7,Name:0,Dsc:0,IsRatio:false,TraitEffectLevels:[{ Level:2,Effects:[{ Type:HP,Value:500,}],},"
        "{ Level:4,Effects:[],}],IconPath:,BgPath:,}");
    const auto& node = tables.TbReSearch().Get(9);
    EXPECT_EQ(node.ResourceCost.GetValue(2), 4);
    EXPECT_EQ(
        node.ToString(),
        "{ Id:9,Type:ATK,IsRatio:true,Condition:[9],MaxLevel:1,ResourceCost:{ BaseM:3,DeltaM:1.5,GradeM:0,},"
        "TimeCost:{ BaseM:0,DeltaM:1,GradeM:0,},Improvement:{ Base:0,Delta:0,Grade:1,},TitleId:0,DesId:0,"
        "IconPath:,IconGrayPath:,}");
}

// A message gives the file, the row counted from 1 and the field path, whose list positions count
// from 0. A row that no message names was accepted, so several cases hold a good row beside the
// bad ones.
TEST(GrowthTables, TheBuilderRefusesRowsTheGrowthRulesCannotUse)
{
    // A usable draw row: its Id stays 0 and its weights 60 and 40 add up to 100. Cases put it
    // first so that the entry after it is what the builder judges.
    const Json drawRow = Row("trait_tbtraitentry",
                             {{"Quality", Json::array({"C", "B"})}, {"Addition", Json::array({"60", "40"})}});
    // A valid entry for drawRow, with one value each for C and B. As the first row of its table it
    // is refused, since that row must have Id 0.
    const Json entry =
        Row("trait_tbtraitentry",
            {{"Id", 1}, {"Quality", Json::array({"C", "B"})}, {"Addition", Json::array({"1", "2"})}});
    // Some cases differ in one number or flag to mark a boundary. Rock from 5 to 9 needs Mud
    // because a low count may leave cells over, while 6 to 9 passes without it. Item 4601 is
    // refused in a Gear entry and accepted in the Skill entry of the next row. CHD is refused as a
    // book value but accepted as a ratio, and research on PickaxeMax passes with IsRatio false
    // where ATK does not. A mastery node may name itself as far as the reference check goes, so
    // only FrontIds[1] is reported.
    const struct
    {
        const char* name;
        // Tables left out of a case draw no complaint by themselves, but a reference into one of
        // them is still reported.
        BattleFixture::Sources sources;
        const char* problem;
    } cases[] = {
        {"a weapon's skill",
         {{"gear_tbweapon", {Row("gear_tbweapon", {{"SkillId", 4}})}}},
         "gear_tbweapon.json: row 1: field SkillId: no row 4 in battle_tbskill\n"},
        {"an armor bought in the shop",
         {{"gear_tbarmor", {Row("gear_tbarmor", {{"LockCfg", Lock("Pay", Json::array({77}))}})}}},
         "gear_tbarmor.json: row 1: field LockCfg.LockParams[0]: no row 77 in purchase_tbshopitem\n"},
        {"a mine that leaves cells over without mud",
         {{"gameplay_tbmine", {Row("gameplay_tbmine", {{"MineGrids", Json::array({Grid("Rock", 5, 9)})}})}}},
         "gameplay_tbmine.json: row 1: field MineGrids: the counts may leave cells over but no entry is "
         "Mud\n"},
        {"a mine whose counts fill it",
         {{"gameplay_tbmine", {Row("gameplay_tbmine", {{"MineGrids", Json::array({Grid("Rock", 6, 9)})}})}}},
         ""},
        {"a mine without rows",
         {{"gameplay_tbmine", {Row("gameplay_tbmine", {{"Depth", {{"Min", 4}, {"Max", 4}}}})}}},
         "gameplay_tbmine.json: row 1: field Depth: a layer needs at least one row (Max above Min)\n"},
        {"a mine tile's reward",
         {{"gameplay_tbmine",
           {Row("gameplay_tbmine", {{"MineGrids", Json::array({Grid("Mud", 0, 6, 3)})}})}}},
         "gameplay_tbmine.json: row 1: field MineGrids[0].Item.DropsId: no row 3 in global_tbprops\n"},
        {"a book entry's items",
         {{"illustrated_tbpictorialbook",
           {Row("illustrated_tbpictorialbook", {{"Ids", Json::array({44001})}})}}},
         "illustrated_tbpictorialbook.json: row 1: field Ids[0]: no row 44001 in global_tbprops\n"},
        {"book entries whose items or kind the book cannot walk",
         {{"global_tbprops",
           {Row("global_tbprops", {{"Id", 4401}, {"Type", "Weapon"}, {"Index", 1}}),
            Row("global_tbprops", {{"Id", 4601}, {"Type", "Skill"}, {"Index", 1}})}},
          {"illustrated_tbpictorialbook",
           {Row("illustrated_tbpictorialbook", {{"Ids", Json::array({4401, 4601})}}),
            Row("illustrated_tbpictorialbook", {{"Id", 2}, {"PropsType", "Skill"}, {"Ids", Json::array({4601})}}),
            Row("illustrated_tbpictorialbook", {{"Id", 3}, {"PropsType", "Weapon"}})}}},
         "illustrated_tbpictorialbook.json: row 1: field Ids[1]: a Skill item in a Gear entry\n"
         "illustrated_tbpictorialbook.json: row 3: field PropsType: the book walks only Gear, Skill and Pet\n"},
        {"book stats no final stat reads from their cache",
         {{"illustrated_tbpictorialbook",
           {Row("illustrated_tbpictorialbook", {{"StatsType", "CHD"}}),
            Row("illustrated_tbpictorialbook", {{"Id", 2}, {"StatsType", "CHD"}, {"IsRatio", true}}),
            Row("illustrated_tbpictorialbook", {{"Id", 3}, {"StatsType", "CG"}, {"IsRatio", true}})}}},
         "illustrated_tbpictorialbook.json: row 1: field StatsType: no final stat reads this stat from the "
         "book's values\n"
         "illustrated_tbpictorialbook.json: row 3: field StatsType: no final stat reads this stat from the "
         "book's ratios\n"},
        {"a mastery node's front",
         {{"mastery_tbmastery", {Row("mastery_tbmastery", {{"FrontIds", Json::array({1, 2})}})}}},
         "mastery_tbmastery.json: row 1: field FrontIds[1]: no row 2 in mastery_tbmastery\n"},
        {"a research prerequisite",
         {{"research_tbresearch", {Row("research_tbresearch", {{"Condition", Json::array({4})}})}}},
         "research_tbresearch.json: row 1: field Condition[0]: no row 4 in research_tbresearch\n"},
        {"a research stat no final stat reads from its cache",
         {{"research_tbresearch",
           {Row("research_tbresearch", {{"Type", "CG"}}),
            Row("research_tbresearch", {{"Id", 2}, {"Type", "ATK"}, {"IsRatio", false}}),
            Row("research_tbresearch", {{"Id", 3}, {"Type", "PickaxeMax"}, {"IsRatio", false}})}}},
         "research_tbresearch.json: row 1: field Type: no final stat reads this stat from the research ratios\n"
         "research_tbresearch.json: row 2: field Type: no final stat reads this stat from the research values\n"},
        {"trait entries that draw", {{"trait_tbtraitentry", {drawRow, entry}}}, ""},
        {"a first trait row that is an entry",
         {{"trait_tbtraitentry", {entry}}},
         "trait_tbtraitentry.json: row 1: field Id: the first row is the quality-draw row and has Id 0\n"},
        {"a draw without weight",
         {{"trait_tbtraitentry",
           {Row("trait_tbtraitentry", {{"Quality", Json::array({"C"})}, {"Addition", Json::array({"0"})}})}}},
         "trait_tbtraitentry.json: row 1: field Addition: the weights must add up to 1 .. 2147483647\n"},
        {"an entry without a quality the draw yields",
         {{"trait_tbtraitentry",
           {drawRow, Row("trait_tbtraitentry",
                         {{"Id", 1}, {"Quality", Json::array({"B"})}, {"Addition", Json::array({"2"})}})}}},
         "trait_tbtraitentry.json: row 2: field Quality: lacks C, which a draw can yield\n"},
        {"an entry whose values and qualities differ",
         {{"trait_tbtraitentry",
           {drawRow,
            Row("trait_tbtraitentry",
                {{"Id", 1}, {"Quality", Json::array({"C", "B"})}, {"Addition", Json::array({"2"})}})}}},
         "trait_tbtraitentry.json: row 2: field Addition: needs one value per entry of Quality\n"},
        {"trait effect levels out of order",
         {{"trait_tbtraiteffect",
           {Row("trait_tbtraiteffect",
                {{"TraitEffectLevels", Json::array({{{"Level", 4}, {"Effects", Json::array()}},
                                                    {{"Level", 2}, {"Effects", Json::array()}}})}})}}},
         "trait_tbtraiteffect.json: row 1: field TraitEffectLevels[1].Level: levels must ascend\n"},
    };
    // Compares the whole text, so an additional complaint fails a case just as a missing one does,
    // and the order of the messages counts too.
    for (const auto& c : cases)
        EXPECT_EQ(Problems<AllTables>(c.sources), c.problem) << c.name;
}

// The research window, the mastery page and the book show so many cells; rows beyond go unseen.
TEST(GrowthTables, TheBuilderRefusesRowsTheGrowthWindowsCannotShow)
{
    // Braces such as {1} become the array [1] here, but an empty pair would become null, hence
    // Json::array() for a research without prerequisites.
    auto research = [](int id, Json condition) { return Row("research_tbresearch", {{"Id", id}, {"Condition", condition}}); };
    // Rows with default fields land in one tree, so 31 of them are one over the thirty the page
    // shows and only the last is refused.
    Json thirtyOne = Json::array();
    for (int id = 1; id <= 31; ++id)
        thirtyOne.push_back(Row("mastery_tbmastery", {{"Id", id}}));
    // These rows keep the default PropsType and so count as one kind.
    Json elevenBookRows = Json::array();
    for (int id = 1; id <= 11; ++id)
        elevenBookRows.push_back(Row("illustrated_tbpictorialbook", {{"Id", id}}));
    // One text covers both causes: a research that depends on nothing above it, and a fourth one
    // in a generation.
    const std::string noCell = "field Condition: the research window gives this research no cell: it is no "
                               "dependant of the rows above it, or its row holds more than three\n";
    // The first research serves as the root. In the second case row 2 depends on nothing and is
    // refused, while row 3 still passes through its link to row 1. In the third, researches 2, 3
    // and 4 fill the three cells of their generation, which leaves none for 5.
    const struct
    {
        const char* name;
        BattleFixture::Sources sources;
        std::string problem;
    } cases[] = {
        {"one root, every research placed",
         {{"research_tbresearch", {research(1, Json::array()), research(2, {1}), research(3, {1, 2})}}},
         ""},
        {"a second root",
         {{"research_tbresearch", {research(1, Json::array()), research(2, Json::array()), research(3, {1, 2})}}},
         "research_tbresearch.json: row 2: " + noCell},
        {"a generation of four",
         {{"research_tbresearch",
           {research(1, Json::array()), research(2, {1}), research(3, {1}), research(4, {1}), research(5, {1})}}},
         "research_tbresearch.json: row 5: " + noCell},
        {"a node with four front nodes",
         {{"mastery_tbmastery",
           {Row("mastery_tbmastery", {{"Id", 1}}), Row("mastery_tbmastery", {{"Id", 2}}),
            Row("mastery_tbmastery", {{"Id", 3}}), Row("mastery_tbmastery", {{"Id", 4}}),
            Row("mastery_tbmastery", {{"Id", 5}, {"FrontIds", Json::array({1, 2, 3, 4})}})}}},
         "mastery_tbmastery.json: row 5: field FrontIds: more than three front nodes; a node draws three lines\n"},
        {"a tree of 31 nodes",
         {{"mastery_tbmastery", thirtyOne}},
         "mastery_tbmastery.json: row 31: field IsPromotion: a 31st node of its tree; the page shows thirty\n"},
        {"eleven book rows of a kind",
         {{"illustrated_tbpictorialbook", elevenBookRows}},
         "illustrated_tbpictorialbook.json: row 11: field PropsType: an eleventh row of its kind; the book shows "
         "ten\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Problems<AllTables>(c.sources), c.problem) << c.name;
}

// The type list holds just the two trait tables and both get a source, so the set is complete
// though empty. Cases above that leave the trait sources out get no such messages.
TEST(GrowthTables, AFullSetNeedsTraitRowsToDraw)
{
    using TraitTables = TypeList<Trait::TbTraitEntry, Trait::TbTraitEffect>;
    EXPECT_EQ(Problems<TraitTables>({{"trait_tbtraitentry", {}}, {"trait_tbtraiteffect", {}}}),
              "trait_tbtraitentry.json: needs the quality-draw row and at least one entry\n"
              "trait_tbtraiteffect.json: needs at least one row\n");
}
