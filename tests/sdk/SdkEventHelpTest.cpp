/*
 * Checks the exact name and JSON of each analytics event the helper sends. A fake source supplies
 * fixed values, the helper builds a dictionary from them plus the event's own keys, and the mocked
 * SDK records what arrives in m_Events. Tests compare the last record as text, so the order of
 * keys counts as well as their values. Simple events share one table-driven test; the main stage
 * events, the reuse of the dictionary and a null source have tests of their own.
 */
#include "sdk/SdkEventHelp.h"

#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SdkFixture.h"

namespace Ostrand::Game
{
namespace
{

// Blocks are returned by value on each call, so a test can change a field after SetSource and the
// next event picks it up.
class FakeSource : public SdkEventSource
{
public:
    SdkCommonBlock CommonBlock() override { return common; }
    SdkChestBlock ChestBlock() override { return chest; }
    SdkStatsBlock StatsBlock() override { return stats; }

    // Filled by position: the values must follow the field order of the block and match kCommon
    // below. The server time does not fit in 32 bits, so a narrowed field would show up as a wrong
    // number.
    SdkCommonBlock common{1690000000, 4, 7, 30, 1001, 1700000000123LL, 21, 15, 88, 42, 30};
    // Level and experience pairs for weapon, shield, ring and necklace, in that order: {2, 20}
    // becomes chest_level_shield 2 and chest_exp_shield 20.
    SdkChestBlock chest{{{1, 10}, {2, 20}, {3, 30}, {4, 40}}};
    SdkStatsBlock stats;
};

// The twelve members that open each event, joined by the compiler from three literals. It has no
// braces and no comma at the end, so a test can append its own keys. A change to
// FakeSource::common must be repeated here.
constexpr const char* kCommon =
    R"("auth":"***","initial_login_time":1690000000,"login_days":4,"server_id":7,"server_days":30,)"
    R"("uid":1001,"server_time":1700000000123,"main_stage":21,"main_task":15,"mine_depth":88,)"
    R"("ad_total_count":42,"total_recharge":30)";

class SdkEventHelpTest : public Testing::SdkFixture
{
protected:
    void SetUp() override
    {
        // The mock comes first: its trackEvents action fills m_Events, which Last() reads.
        CreateMockedSdk();
        m_Help = m_Engine.Singletons().CreateSingleton<SdkEventHelp>();
        m_Help->SetSource(m_Source);
    }

    // The last tracked event as "name {json}".
    std::string Last() const
    {
        // With nothing tracked the result is an empty string, so a comparison fails cleanly;
        // calling back() on an empty vector would be undefined.
        return m_Events.empty() ? "" : m_Events.back().first + " " + SdkDictToJson(m_Events.back().second);
    }

    // Shared with the helper, so tests can still edit the values it will read.
    std::shared_ptr<FakeSource> m_Source = std::make_shared<FakeSource>();
    // Borrowed from the engine's singleton registry; do not delete it.
    SdkEventHelp* m_Help = nullptr;
};

// One row of the table: the call to make and the event it must produce.
struct EventCase
{
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits or underscores.
    const char* name;
    std::function<void(SdkEventHelp&)> send;
    const char* event;
    const char* ownKeys;  // JSON members after the common block
};

// Joins the fixture with the parameter access that TEST_P needs.
class SdkEventCatalogueTest : public SdkEventHelpTest, public ::testing::WithParamInterface<EventCase>
{
};

TEST_P(SdkEventCatalogueTest, SendsTheCommonBlockThenItsOwnKeysInOrder)
{
    GetParam().send(*m_Help);
    std::string own = GetParam().ownKeys;
    // The comma is added only when the event has keys of its own. Turntable(2) must give
    // "turntable {", the common block, then ,"receive_type":2 and the closing brace; trait_entry()
    // closes right after the common block.
    EXPECT_EQ(Last(), std::string(GetParam().event) + " {" + kCommon + (own.empty() ? "" : "," + own) + "}");
}

// Own keys are written in the order they are sent, which may differ from the argument order:
// ShopSummon(10, "Gem", 4) sends num, receive_type, enum_value. Method and event names can differ
// too, and both ad_statue calls send "ad_statue", told apart only by msg. ShopOrderRecord's "{}"
// stays a quoted string and is not nested as JSON. A new row needs no leading comma in ownKeys.
// The lambda at the end names each test after its row.
INSTANTIATE_TEST_SUITE_P(
    Table, SdkEventCatalogueTest,
    ::testing::Values(
        EventCase{"Shop", [](auto& h) { h.Shop(90102, "Special"); }, "shop",
                  R"("excel_id":90102,"enum_value":"Special")"},
        EventCase{"ShopOrderRecord", [](auto& h) { h.ShopOrderRecord("{}", 5, "Gift"); }, "google_order",
                  R"("msg":"{}","excel_id":5,"enum_value":"Gift")"},
        EventCase{"ShopSummon", [](auto& h) { h.ShopSummon(10, "Gem", 4); }, "shop_summon",
                  R"("num":10,"receive_type":4,"enum_value":"Gem")"},
        EventCase{"MineGet", [](auto& h) { h.MineGet(3, 501, "MineChest"); }, "mine_get",
                  R"("num":3,"excel_id":501,"enum_value":"MineChest")"},
        EventCase{"MineConsume", [](auto& h) { h.MineConsume(1, 601, "Pickaxe"); }, "mine_consume",
                  R"("num":1,"excel_id":601,"enum_value":"Pickaxe")"},
        EventCase{"Offline", [](auto& h) { h.Offline(1, 0); }, "offline", R"("receive_type":1,"gold":0)"},
        EventCase{"Turntable", [](auto& h) { h.Turntable(2); }, "turntable", R"("receive_type":2)"},
        EventCase{"Mail", [](auto& h) { h.Mail(1, 1); }, "mail", R"("excel_id":1,"receive_type":1)"},
        EventCase{"TaskDay", [](auto& h) { h.TaskDay(8, 3); }, "task_day",
                  R"("excel_id":8,"receive_type":3)"},
        EventCase{"PictorialBook", [](auto& h) { h.PictorialBook(4, 2); }, "pictorial_book",
                  R"("excel_id":4,"lv":2)"},
        EventCase{"Research", [](auto& h) { h.Research(12, 3); }, "research", R"("excel_id":12,"lv":3)"},
        EventCase{"ResearchComplete", [](auto& h) { h.ResearchComplete(12, 3, 4); }, "research_complete",
                  R"("excel_id":12,"lv":3,"receive_type":4)"},
        EventCase{"BattleBlessing", [](auto& h) { h.BattleBlessing("BattleBuffGold", 1); }, "battle_blessing",
                  R"("enum_value":"BattleBuffGold","receive_type":1)"},
        EventCase{"AdReward", [](auto& h) { h.AdReward(3, "ReSearch", 2); }, "adreward",
                  R"("excel_id":3,"enum_value":"ReSearch","receive_type":2)"},
        EventCase{"GuideStart", [](auto& h) { h.GuideStart(2, 0); }, "guide_start",
                  R"("guide_id":2,"guide_step_id":0)"},
        EventCase{"GuideOver", [](auto& h) { h.GuideOver(2, -1); }, "guide_over",
                  R"("guide_id":2,"guide_step_id":-1)"},
        EventCase{"WaveClear", [](auto& h) { h.MainStageWaveClearEvent(3); }, "main_stage_wave_clear",
                  R"("stage_wave_index":3)"},
        EventCase{"DungeonStagePass", [](auto& h) { h.DungeonStagePass(9, 9005); }, "dungeon_pass",
                  R"("dungeon_type":9,"dungeon_id":9005)"},
        EventCase{"Daily7", [](auto& h) { h.Daily7(2); }, "daily7", R"("num":2)"},
        EventCase{"AssignmentBoom", [](auto& h) { h.AssignmentBoomReceiveReward(1); }, "assignment_boom",
                  R"("excel_id":1)"},
        EventCase{"MainTaskReceive", [](auto& h) { h.MainTaskReceive(); }, "main_task_receive", ""},
        EventCase{"Tovik", [](auto& h) { h.TovikReceiveReward(6); }, "activity_tovik", R"("excel_id":6)"},
        EventCase{"Skerrit", [](auto& h) { h.SkerritReceiveReward(6); }, "activity_nimbaluxdiary",
                  R"("excel_id":6)"},
        EventCase{"SkerritExtra", [](auto& h) { h.SkerritExtraReceiveReward(6); },
                  "activity_nimbaluxdiaryextra", R"("excel_id":6)"},
        EventCase{"AdStatue", [](auto& h) { h.ad_statue(); }, "ad_statue", R"("msg":"noad")"},
        EventCase{"AdStatueSuccess", [](auto& h) { h.ad_statue_success(); }, "ad_statue",
                  R"("msg":"success")"},
        EventCase{"PassQuest", [](auto& h) { h.passcard_quest_receive(5, 70); }, "passcard_quest_receive",
                  R"("lv":5,"excel_id":70)"},
        EventCase{"PassReward", [](auto& h) { h.passcard_reward_receive(5, 71); }, "passcard_reward_receive",
                  R"("lv":5,"excel_id":71)"},
        EventCase{"PassRewardIap", [](auto& h) { h.passcard_reward_iap_receive(5, 72); },
                  "passcard_reward_iap_receive", R"("lv":5,"excel_id":72)"},
        EventCase{"TraitEntry", [](auto& h) { h.trait_entry(); }, "trait_entry", ""},
        EventCase{"MarketTime", [](auto& h) { h.game_market_time(95); }, "game_market_time",
                  R"("ptime":95)"}),
    [](const auto& test) { return std::string(test.param.name); });

// Covers the longest event: common block, four chest pairs, then the power block. Stats left unset
// must still be sent, as 0, so the set of keys does not depend on the player's progress.
TEST_F(SdkEventHelpTest, MainStageEventsAddTheChestAndPowerBlocks)
{
    // A reference into the shared source; the helper reads these values when the event is sent.
    auto& s = m_Source->stats;
    s.TotalAtk = "1.23AB";
    s.EquipWeaponLevel = 5;
    s.EquipRingLevel = 6;
    s.SummonSkillLevel = 1;
    s.SummonPetLevel = 2;
    s.SummonEquipLevel = 3;
    s.EquipmentEffAtk = 100;
    s.SkillEffAtk = Platform::BigInteger::Parse("99999999999999999999");  // clamped to 32 bits
    // The negative side ends at -2147483648. Both numbers are too large even for 64 bits, so the
    // limit has to be applied before any narrowing.
    s.PetEffAtk = Platform::BigInteger::Parse("-99999999999999999999");
    s.RelicEffAtk = 7;
    s.MaxCoinStageId = 3002;
    s.MaxGemStageId = 4001;
    m_Help->MainStageEvent(true);
    // Key names need not mirror the field names: MaxCoinStageId is sent as max_gold_level and
    // MaxGemStageId as max_gem_level. The spelling max_reserach_id is part of the text compared
    // here.
    EXPECT_EQ(Last(), std::string("main_stage_pass {") + kCommon +
                          R"(,"chest_level_weapon":1,"chest_exp_weapon":10,"chest_level_shield":2,)"
                          R"("chest_exp_shield":20,"chest_level_ring":3,"chest_exp_ring":30,)"
                          R"("chest_level_necklace":4,"chest_exp_necklace":40,"total_atk":"1.23AB",)"
                          R"("equip_weapon_level":5,"equip_ring_level":6,"summon_skill_level":1,)"
                          R"("summon_pet_level":2,"summon_equip_level":3,"max_reserach_id":0,)"
                          R"("equipment_eff_atk":100,"skill_eff_atk":2147483647,"pet_eff_atk":-2147483648,)"
                          R"("leader_eff_atk":0,"research_eff_atk":0,"relic_eff_atk":7,"trait_eff_atk":0,)"
                          R"("book_eff_atk":0,"mastery_eff_atk":0,"max_gold_level":3002,"max_gem_level":4001})");
    // The flag chooses the event name: true sends main_stage_pass, false main_stage_fail.
    m_Help->MainStageEvent(false);
    EXPECT_EQ(m_Events.back().first, "main_stage_fail");
}

TEST_F(SdkEventHelpTest, BackToBackEventsShareNoKeys)
{
    // The long event goes first on purpose: if the dictionary kept old keys, its chest and power
    // values would appear in the turntable event.
    m_Help->MainStageEvent(true);
    m_Help->Turntable(2);
    EXPECT_EQ(Last(), std::string("turntable {") + kCommon + R"(,"receive_type":2})");
    // Twelve common members plus receive_type.
    EXPECT_EQ(m_Help->DataDict().size(), 13u);
}

TEST_F(SdkEventHelpTest, WithoutASourceTheBlocksAreZeroAndTheCredentialStaysOut)
{
    // A null source is accepted: events are still sent, with zeros in place of its values.
    m_Help->SetSource(nullptr);
    m_Help->Daily7(1);
    EXPECT_EQ(m_Events.back().second.at("uid"), 0);
    // The auth value is the same as with a source, so it does not come from the common block.
    EXPECT_EQ(m_Events.back().second.at("auth"), "***");
}

}  // namespace
}  // namespace Ostrand::Game
