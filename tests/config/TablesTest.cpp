/*
 * Compares the compile-time list of config tables with a hand-written registry, then builds the
 * tables from generated files and checks lookup, instances and load errors. The registry array is
 * the reference for both the type-level and the run-time checks, so a table that is added, removed
 * or moved has to change there too. EmptyTables supplies a full set of valid files, which the
 * error test damages one file at a time.
 */
#include "config/AllTables.h"
#include "config/ConfigFormatError.h"
#include "config/TableBuilder.h"
#include "config/Tables.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Cfg;

namespace
{

struct Expected
{
    const char* key;
    // The key in lower case with the point turned into an underscore: Global.TbProps is stored as
    // global_tbprops.
    const char* file;
    TableKind kind;
};

constexpr auto M = TableKind::Map;
constexpr auto T = TableKind::TwoKey;
constexpr auto D = TableKind::DualIndex;
constexpr auto O = TableKind::OneRow;

// The registry as the game knows it: key, file name and kind, in construction order.
const Expected registryOrder[] = {
    {"Global.TbService", "global_tbservice", M},
    {"Global.TbInitial", "global_tbinitial", O},
    {"Global.TbCommon", "global_tbcommon", O},
    {"Global.TbProps", "global_tbprops", M},
    {"Global.TbLocalization", "global_tblocalization", M},
    {"Global.TbSound", "global_tbsound", M},
    {"Global.TbRoll", "global_tbroll", M},
    {"Global.TbSystemUnLock", "global_tbsystemunlock", M},
    {"Global.TbAdVip", "global_tbadvip", M},
    {"Global.TbGuide", "global_tbguide", M},
    {"Global.TbGuideStep", "global_tbguidestep", M},
    {"Global.TbAssignmentIcon", "global_tbassignmenticon", T},
    {"Global.TbAdjustPoint", "global_tbadjustpoint", M},
    {"Pet.TbShardsUpgrade", "pet_tbshardsupgrade", M},
    {"Illustrated.TbPictorialBook", "illustrated_tbpictorialbook", M},
    {"ReSearch.TbReSearch", "research_tbresearch", M},
    {"Trait.TbTraitEntry", "trait_tbtraitentry", M},
    {"Trait.TbTraitEffect", "trait_tbtraiteffect", M},
    {"Gear.TbWeapon", "gear_tbweapon", M},
    {"Gear.TbArmor", "gear_tbarmor", M},
    {"Battle.TbUnitStyle", "battle_tbunitstyle", M},
    {"Pet.TbPet", "pet_tbpet", M},
    {"Battle.TbStats", "battle_tbstats", D},
    {"Battle.TbLeader", "battle_tbleader", M},
    {"Battle.TbBullet", "battle_tbbullet", M},
    {"Battle.TbSkill", "battle_tbskill", M},
    {"Battle.TbScene", "battle_tbscene", M},
    {"Battle.TbEnemyStats", "battle_tbenemystats", M},
    {"Battle.TbEnemyModel", "battle_tbenemymodel", M},
    {"Battle.TbMainStage", "battle_tbmainstage", M},
    {"Battle.TbDungeonEnter", "battle_tbdungeonenter", M},
    {"Battle.TbGemStage", "battle_tbgemstage", M},
    {"Battle.TbGoldStage", "battle_tbgoldstage", M},
    {"Battle.TbRelicStage", "battle_tbrelicstage", O},
    {"Battle.TbTraitStage", "battle_tbtraitstage", O},
    {"Gameplay.TbMine", "gameplay_tbmine", M},
    {"Output.TbShopSummon", "output_tbshopsummon", M},
    {"Output.TbAdConfig", "output_tbadconfig", M},
    {"Output.TbOfflineReward", "output_tbofflinereward", M},
    {"Output.TbMail", "output_tbmail", M},
    {"Output.TbAssignment", "output_tbassignment", M},
    {"Output.TbAssignmentDay", "output_tbassignmentday", M},
    {"Output.TbChest", "output_tbchest", M},
    {"Output.TbActivityChest", "output_tbactivitychest", M},
    {"Output.TbAssignmentBoom", "output_tbassignmentboom", M},
    {"Output.TbAssignmentGrowUp", "output_tbassignmentgrowup", M},
    {"Output.TbAssignmentDiary", "output_tbassignmentdiary", M},
    {"Output.TbAssignmentDiaryExtra", "output_tbassignmentdiaryextra", M},
    {"Output.TbDogAdvGuide", "output_tbdogadvguide", M},
    {"Output.TbAssignmentDayMine", "output_tbassignmentdaymine", M},
    {"Purchase.TbShopItemStyle", "purchase_tbshopitemstyle", M},
    {"Purchase.TbShopItem", "purchase_tbshopitem", M},
    {"Purchase.TbPassCard", "purchase_tbpasscard", M},
    {"Purchase.TbPassCardQuest", "purchase_tbpasscardquest", M},
    {"Purchase.TbIapTotal", "purchase_tbiaptotal", M},
    {"Purchase.TbFirstChargeGift", "purchase_tbfirstchargegift", M},
    {"Equipment.TbEquipmentChestCost", "equipment_tbequipmentchestcost", T},
    {"Equipment.TbEquipmentChestUpgrade", "equipment_tbequipmentchestupgrade", M},
    {"Equipment.TbEquipmentCombineGridUnlock", "equipment_tbequipmentcombinegridunlock", T},
    {"Equipment.TbEquipment", "equipment_tbequipment", T},
    {"Equipment.TbEquipmentEnhance", "equipment_tbequipmentenhance", T},
    {"Mastery.TbMastery", "mastery_tbmastery", M},
    {"Relic.TbRelicClass", "relic_tbrelicclass", M},
    {"Relic.TbRelic", "relic_tbrelic", M},
    {"Relic.TbRelicEnhance", "relic_tbrelicenhance", T},
    {"Market.TbMarketBase", "market_tbmarketbase", O},
    {"Market.TbMarketWorkbench", "market_tbmarketworkbench", M},
    {"Market.TbMarketAbility", "market_tbmarketability", M},
    {"Market.TbMarketQuest", "market_tbmarketquest", M},
    {"Global.TbHead", "global_tbhead", M},
    {"Global.TbHeadBox", "global_tbheadbox", M},
    {"Global.TbPlayerTitle", "global_tbplayertitle", M},
    {"Ranking.TbTopRankingActivity", "ranking_tbtoprankingactivity", M},
    {"Ranking.TbTotalChargeRewards", "ranking_tbtotalchargerewards", O},
};

// No source is added, yet the result loads as a complete set. One-row tables accept only a size of
// 1, so Build has to supply their row as well, while the map tables can stay empty.
TableFiles EmptyTables()
{
    TableBuilder builder;
    EXPECT_TRUE(builder.Build(true)) << builder.ProblemText();
    return builder.TakeFiles();
}

// The address of the first field a record's Visit lists.
struct FirstAddress
{
    // Null until the first field is visited. Later calls leave it alone, so a record that lists Id
    // and then Name ends with the address of Id.
    const void* Address = nullptr;
    // The trailing pack takes the extra reference argument that some Visit methods pass after the
    // field, so one visitor fits both forms of call.
    template <class F, class... Ref>
    void operator()(std::string_view, F& field, Ref...)
    {
        if (!Address)
            Address = &field;
    }
};

}  // namespace

TEST(Tables, AllSeventyFourInRegistryOrder)
{
    ASSERT_EQ(std::size(registryOrder), 74u);
    std::size_t i = 0;
    // The lambda's template pack pulls the table types out of the TypeList. The comma fold then
    // runs the inner lambda once per type from left to right, which keeps i in step with the list
    // order.
    [&]<class... Table>(TypeList<Table...>)
    {
        (
            [&]
            {
                // This returns from the inner lambda only. With a longer type list, each extra
                // table reports its own failure and i never indexes past the array.
                ASSERT_LT(i, std::size(registryOrder));
                const auto& e = registryOrder[i++];
                EXPECT_EQ(Table::TableKey, e.key);
                EXPECT_EQ(Table::FileName(), e.file);
                EXPECT_EQ(Table::Kind, e.kind) << e.key;
                // Record type ids hash "<namespace>.<record>".
                std::string record = Table::RecordType::SchemaName.data();
                // For Global.TbProps, find gives 6, and replacing the three characters from there
                // gives Global.CfgProps.
                EXPECT_EQ(record, std::string(e.key).replace(std::string(e.key).find(".Tb"), 3, ".Cfg"))
                    << e.key;
            }(),
            ...);
    }(AllTables{});
    // Catches a type list that is shorter than the registry, which the checks inside the fold
    // cannot see.
    EXPECT_EQ(i, 74u);
}

TEST(Tables, MapTableKeysAreTheRecordsFirstField)
{
    [&]<class... Table>(TypeList<Table...>)
    {
        (
            [&]
            {
                // The condition depends on the table type, so for other kinds the branch is not
                // instantiated and KeyMember need not exist there.
                if constexpr (Table::Kind == TableKind::Map)
                {
                    typename Table::RecordType record;
                    FirstAddress first;
                    record.Visit(first);
                    // Comparing addresses inside one record proves that both are the same member.
                    // Comparing values would not, since two fields of a new record can be equal.
                    EXPECT_EQ(first.Address, &(record.*Table::KeyMember)) << Table::TableKey;
                }
            }(),
            ...);
    }(AllTables{});
}

TEST(Tables, BuildsEveryTableAndHandsOutTheRegistry)
{
    TableFiles files = EmptyTables();
    // Held by pointer so that the test can destroy the tables before it ends and look at the
    // instance pointer afterwards.
    auto tables = std::make_unique<Tables>(files.IndexLoader(), files.DataLoader());
    ASSERT_EQ(tables->All().size(), 74u);
    EXPECT_EQ(tables->Registry().Size(), 74u);
    for (std::size_t i = 0; i < 74; ++i)
    {
        EXPECT_EQ(tables->All()[i]->Key(), registryOrder[i].key);
        // The registry has to hand out the very objects that All owns, so pointers are compared
        // and not just keys.
        EXPECT_EQ(tables->Registry().Find(registryOrder[i].key), tables->All()[i].get());
    }
    EXPECT_EQ(&tables->TbProps(), Global::TbProps::Instance());
    EXPECT_EQ(&tables->TbStats(), tables->Registry().Find<Battle::TbStats>());
    EXPECT_EQ(tables->TbTotalChargeRewards().Key(), "Ranking.TbTotalChargeRewards");
    // The props table was built without rows, so Id 1 is absent and the lookup gives null instead
    // of a row.
    EXPECT_EQ(tables->TbProps().GetOrDefault(1), nullptr);
    tables.reset();
    EXPECT_EQ(Global::TbProps::Instance(), nullptr);
}

TEST(Tables, AMalformedFileStopsConstructionNamingTheTable)
{
    struct Case
    {
        const char* file;
        // Picks the map in which the file is replaced: true for the index files, false for the
        // data files.
        bool index;
        std::vector<std::byte> bytes;
        // The text starts with the file name, so a failure can be traced to its table. The short
        // read comes from a file that announces 3 entries and ends one byte later. The two
        // duplicate cases announce 2 entries each, and both entries carry the same key: (Weapon,
        // 1) in one file, Id 7 in the other.
        const char* message;
    } cases[] = {
        {"global_tbcommon", false, {std::byte{2}}, "global_tbcommon: table mode=one, but size != 1"},
        {"global_tbinitial", true, {std::byte{0}}, "global_tbinitial: table mode=one, but size != 1"},
        {"gear_tbweapon", true, {std::byte{3}, std::byte{1}}, "gear_tbweapon: short read"},
        {"equipment_tbequipment",
         true,
         {std::byte{2}, std::byte{0}, std::byte{1}, std::byte{0}, std::byte{0}, std::byte{1}, std::byte{0}},
         "equipment_tbequipment: key (Weapon, 1) is listed twice"},
        {"battle_tbstats",
         true,
         {std::byte{2}, std::byte{0}, std::byte{7}, std::byte{0}, std::byte{1}, std::byte{7}, std::byte{0}},
         "battle_tbstats: Id 7 is listed twice"},
    };
    for (const auto& c : cases)
    {
        // Built anew for each case, so the damage from one case cannot cause the error expected in
        // the next.
        TableFiles files = EmptyTables();
        (c.index ? files.Index : files.Data)[c.file] = c.bytes;
        try
        {
            Tables tables(files.IndexLoader(), files.DataLoader());
            ADD_FAILURE() << c.file << " loaded";
        }
        catch (const ConfigFormatError& e)
        {
            EXPECT_STREQ(e.what(), c.message);
        }
    }

    TableFiles files = EmptyTables();
    // An absent index file stops construction with the same exception type as a malformed one, so
    // callers need only one handler.
    files.Index.erase("global_tbhead");
    EXPECT_THROW(Tables(files.IndexLoader(), files.DataLoader()), ConfigFormatError);
}
