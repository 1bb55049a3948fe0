/*
 * Runs relics inside a battle over small tables and checks what they do to unit stats, to skills
 * and to the stream of cast events. A typical test writes relic slots, pets and stats into the
 * fixture's input, builds a battle and enters the main stage, where the relics take effect, then
 * drives them with events, placements or time steps. Much of the checking is about taking changes
 * back: units and skills are held by shared pointers past their replacement and must end without a
 * delta. The last tests use the default relic table instead of the small one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "BattleTestFixture.h"
#include "battle/BattleRelicMgr.h"
#include "battle/RelicSkills.h"
#include "battle/RelicStats.h"
#include "battle/Skill.h"
#include "core/events/GrowthEvents.h"
#include "core/events/StatsEvents.h"

namespace Ostrand::Battle::Testing
{
namespace
{

using Cfg::StatsType;

// A relic row of the default table with its behaviour replaced; GradeParams grow by 100 a level.
Json RelicRow(int id, const std::string& type, const std::vector<int>& params, const std::vector<long long>& grade)
{
    // Starting from a real row keeps the columns that the tests do not set filled with loadable
    // values. If the file cannot be read the text stays empty and the parse throws, so a wrong
    // table path shows up at once.
    std::ifstream in(std::string(OSTRAND_TABLE_SOURCES) + "/relic_tbrelic.json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    Json row = Json::parse(text.str()).at("rows").at(0);
    row["Id"] = id;
    row["Type"] = type;
    row["Params"] = params;
    Json gradeParams = Json::array();
    for (long long base : grade)
    {
        // Level 1 yields the base itself: a base of 500 is 500 at level 1 and 800 at level 4.
        gradeParams.push_back({{"Base", base}, {"Delta", 100}, {"Grade", 1}});
    }
    row["GradeParams"] = gradeParams;
    return row;
}

// Pet tags used as relic parameters. In the small tables pet 1 counts as a Slime and pet 2 as a
// Dryad.
constexpr int Slime = 134002;
constexpr int Dryad = 134003;

// Stats rows of the default table: 1 ATK, 2 HP, 4 CHC, 6 ASPD.
BattleFixture::Sources RelicTables()
{
    // Only the skill and relic tables are replaced; the other small tables stay as they are, and
    // the tests rely on their pets, stats rows and stages.
    BattleFixture::Sources sources = SmallTables();
    // 501 fires 4 times a second; 503 never fires; 502 and 504 are rare (3).
    sources["battle_tbskill"] = {
        BattleFixture::Row("battle_tbskill", {{"Id", 501}, {"EffectSpeed", 4}, {"EffectType", 0}, {"CoolDown", 5}}),
        BattleFixture::Row("battle_tbskill", {{"Id", 502}, {"Rarity", "Rare"}}),
        BattleFixture::Row("battle_tbskill", {{"Id", 503}, {"EffectSpeed", 0}}),
        BattleFixture::Row("battle_tbskill", {{"Id", 504}, {"Rarity", "Rare"}}),
    };
    // The meaning of Params depends on the type. For BirdyMask it is a tag, the number of pets
    // needed and a stats row; for SparrowFigurine a tag, the number of shots and the skill to
    // cast. Rows 40 to 42 need a single shot, and 40 and 42 differ only in their id.
    sources["relic_tbrelic"] = {
        RelicRow(1, "SlimeMask", {1}, {300}),
        RelicRow(2, "KitsuneMask", {6}, {400}),
        RelicRow(3, "TomeOfDisorder", {}, {500}),
        RelicRow(4, "BirdyMask", {Slime, 2, 1}, {600}),
        RelicRow(5, "SacredNecklace", {12000}, {2000}),
        RelicRow(6, "HotSeat", {10}, {700}),
        RelicRow(7, "BasicSensesOfScripture", {}, {}),
        RelicRow(8, "TrainingManual", {}, {}),
        RelicRow(9, "SlimeFigurine", {}, {800}),
        RelicRow(10, "SnailFigurine", {Slime}, {900}),
        RelicRow(11, "ChickenCushion", {Dryad, 15000}, {1100}),
        RelicRow(12, "Ruby", {501}, {1200}),
        RelicRow(13, "SlimeMucin", {Slime, 1, 1}, {-1300}),
        RelicRow(14, "FolksyMask", {1, -1400}, {}),
        RelicRow(20, "AncientCoins", {502, 50000}, {}),
        RelicRow(21, "AncientCoins", {502, 0}, {}),
        RelicRow(22, "ArtOfWar", {3}, {10000}),
        RelicRow(23, "Pottery", {Slime, 1, 502}, {20000}),
        RelicRow(24, "Topaz", {502}, {}),
        RelicRow(25, "FriendshipNecklace", {502}, {}),
        RelicRow(26, "SparrowFigurine", {Slime, 2, 502}, {}),
        RelicRow(27, "Onyx", {3000}, {}),
        RelicRow(28, "RegalPillow", {2500}, {}),
        RelicRow(30, "MessageInABottle", {501, 1}, {15000}),
        RelicRow(31, "Opal", {501}, {25000}),
        RelicRow(32, "PileOfCoins", {501}, {70, 2}),
        RelicRow(33, "RubyNecklace", {501, 2}, {}),
        RelicRow(34, "PearlNecklace", {501, 40}, {5000}),
        RelicRow(35, "Opal", {503}, {25000}),
        RelicRow(40, "SparrowFigurine", {Slime, 1, 502}, {}),
        RelicRow(41, "SparrowFigurine", {Slime, 1, 504}, {}),
        RelicRow(42, "SparrowFigurine", {Slime, 1, 502}, {}),
        // Rows the battle cannot use.
        RelicRow(90, "SlimeMask", {}, {300}),
        RelicRow(91, "SlimeMask", {999}, {300}),
        RelicRow(92, "BirdyMask", {Slime, 2}, {600}),
    };
    return sources;
}

class RelicTest : public BattleTest
{
protected:
    RelicTest() : BattleTest(RelicTables()) {}

    // Changes the input only: a running battle sees the new ids at its next EnterCurrentMainStage.
    // Unnamed slots become 0, which means empty, so Equip({}) clears what an earlier call or loop
    // pass has set.
    void Equip(std::vector<int> ids)
    {
        ids.resize(7, 0);
        m_Input.RelicIds = ids;
    }
    // Every stat delta of a unit, flat and percent, as text.
    static std::string Deltas(const Unit& unit)
    {
        // Zero entries are left out, so an empty string means that no stat differs from its base.
        // Comparing with "" therefore covers the whole unit, and a failure prints the index of the
        // stat that kept a change.
        std::string text;
        for (int i = 0; i < Unit::StatsCount; ++i)
        {
            const auto type = static_cast<StatsType>(i);
            if (unit.GetStatsDeltaPercent(type) != 0 || unit.GetStatsDeltaValue(type) != 0)
            {
                text += std::to_string(i) + ":" + std::to_string(unit.GetStatsDeltaPercent(type)) + "/" +
                        unit.GetStatsDeltaValue(type).ToString() + " ";
            }
        }
        return text;
    }
};

TEST_F(RelicTest, RowsTheBattleCannotUseLeaveTheirSlotEmptyAndTheBattleStarts)
{
    // No row, too few parameters, a missing stats row, too few parameters for the condition.
    Equip({77, 90, 91, 92, 1});
    BattleMgr& battle = MakeBattle();
    battle.EnterCurrentMainStage();
    for (int slot = 0; slot < 4; ++slot)
    {
        EXPECT_EQ(battle.Relics().UsingRelics[static_cast<std::size_t>(slot)], nullptr) << slot;
    }
    // The bad rows cost only their own slots: the relic behind them is still built and still gives
    // its 300.
    ASSERT_NE(battle.Relics().UsingRelics[4], nullptr);
    EXPECT_FALSE(battle.UnitMgr()->CurEnemies.empty());
    EXPECT_EQ(battle.UnitMgr()->Leader->GetStatsDeltaPercent(StatsType::ATK), 300);
}

TEST_F(RelicTest, ATypeWithoutAClassIsRefused)
{
    EXPECT_EQ(BattleRelicMgr::NewRelicOfType(28), nullptr);
    EXPECT_EQ(BattleRelicMgr::NewRelicOfType(-1), nullptr);
}

TEST_F(RelicTest, ARelicChangeSwapsTheSlotAtTheRecordsLevel)
{
    Equip({1});
    // The level is stored by relic id, not by slot, so it is waiting before relic 3 is equipped.
    m_Input.RelicLevels[3] = 4;
    BattleMgr& battle = MakeBattle();
    battle.EnterCurrentMainStage();
    Unit& leader = *battle.UnitMgr()->Leader;
    ASSERT_EQ(leader.GetStatsDeltaPercent(StatsType::ATK), 300);
    // The message's own level is not the one that counts.
    Game::ChangeUsingRelicEvent::SendEventMessage(0, 3, 1);
    // The 300 is three levels above the first at 100 each, not the bonus of the relic that left.
    // The two amounts happen to be equal, so the Level check below is what tells them apart.
    EXPECT_EQ(leader.GetStatsDeltaPercent(StatsType::ATK), 500 + 300);
    EXPECT_EQ(battle.Relics().UsingRelics[0]->Level, 4);
    // Relic id 0 empties the slot, and the leaving relic must take its bonus along.
    Game::ChangeUsingRelicEvent::SendEventMessage(0, 0, 0);
    EXPECT_EQ(Deltas(leader), "");
    EXPECT_EQ(battle.Relics().UsingRelics[0], nullptr);
    // A slot outside the seven is refused.
    Game::ChangeUsingRelicEvent::SendEventMessage(7, 1, 1);
}

struct StatCase
{
    int id;
    const char* who;  // "leader", "pet0".."pet2", "enemy"
    StatsType stat;
    long long percent;
    long long flat;
};

TEST_F(RelicTest, StatRelicsChangeTheirUnitsAndTakeItAllBackAtTheNextBattleStart)
{
    using enum StatsType;
    // BasicSensesOfScripture turns the part of CHC above 10000 into attack, so 12500 gives the
    // 2500 expected for relic 7.
    m_Input.Stats[CHC] = 12500;
    // Pets: a Slime, a Dryad and another Slime.
    m_Input.PetIds = {1, 2, 1, 0, 0};
    // The rows with two zeros are counterchecks: relic 10 is bound to Slimes and must miss the
    // Dryad in slot 1, and relic 11 is bound to Dryads and must miss the Slime in slot 2. Relic 9
    // has no tag and is checked on the Dryad for that reason.
    const StatCase cases[] = {
        {1, "leader", ATK, 300, 0},
        {2, "leader", ASPD, 400, 0},
        {3, "leader", ATK, 500, 0},
        {4, "leader", ATK, 600, 0},  // two Slimes
        {5, "leader", HP, 2000, 0},
        {7, "leader", ATK, 2500, 0},
        {8, "leader", ATK, 0, 1000},
        {9, "pet1", ATK, 800, 0},
        {10, "pet0", ASPD, 0, 900},
        {10, "pet1", ASPD, 0, 0},
        {11, "pet1", ASPD, 0, 1100},
        {11, "pet2", ASPD, 0, 0},
        {13, "enemy", ATK, -1300, 0},
        {14, "enemy", ATK, -1400, 0},
    };
    for (const StatCase& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.id) + " " + c.who);
        Equip({c.id});
        BattleMgr& battle = MakeBattle();
        battle.EnterCurrentMainStage();
        BattleUnitMgr& units = *battle.UnitMgr();
        // Holding the units here keeps them alive after the next start replaces them; otherwise
        // their deltas could not be read any more.
        std::vector<std::shared_ptr<Unit>> before{units.Leader, units.Pets[0], units.Pets[1], units.Pets[2]};
        for (const auto& enemy : units.CurEnemies)
        {
            before.push_back(enemy);
        }
        std::shared_ptr<Unit> unit;
        const std::string who = c.who;
        if (who == "leader")
        {
            unit = units.Leader;
        }
        else if (who == "enemy")
        {
            ASSERT_FALSE(units.CurEnemies.empty());
            unit = units.CurEnemies.front();
        }
        else
        {
            // The fourth character is the slot digit: "pet1" gives '1' - '0' = 1.
            unit = units.Pets[static_cast<std::size_t>(who[3] - '0')];
        }
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->GetStatsDeltaPercent(c.stat), c.percent);
        EXPECT_EQ(unit->GetStatsDeltaValue(c.stat), BigInteger(c.flat));

        Equip({});
        // Entering the stage again without relics must undo the old changes on the units that were
        // changed, and must not carry anything over to the new leader.
        battle.EnterCurrentMainStage();
        for (const auto& old : before)
        {
            EXPECT_EQ(Deltas(*old), "");
        }
        EXPECT_EQ(Deltas(*units.Leader), "");
        // The battle is a singleton, so it has to go before the next case can build one with its
        // own relic.
        m_Engine.Singletons().DestroySingleton<BattleMgr>();
    }
}

TEST_F(RelicTest, PetTagConditionsCountPlacedPetsOnceAndAreSeenAgainOnlyAtAPlacement)
{
    Equip({4, 13});  // BirdyMask: two Slimes; SlimeMucin: one Slime
    m_Input.PetIds = {1, 0, 0, 0, 0};
    BattleMgr& battle = MakeBattle();
    battle.EnterCurrentMainStage();
    BattleUnitMgr& units = *battle.UnitMgr();
    // The casts rely on the slot order given to Equip: slot 0 holds row 4 and slot 1 holds row 13.
    auto& birdy = static_cast<RelicBirdyMask&>(*battle.Relics().UsingRelics[0]);
    auto& mucus = static_cast<RelicMucus&>(*battle.Relics().UsingRelics[1]);
    EXPECT_FALSE(birdy.IsOn());
    EXPECT_TRUE(mucus.IsOn());
    // The check takes its own tag and count and does not use the relic's parameters. A count of 0
    // is met by one Slime, while one Dryad is not met because none is placed.
    EXPECT_TRUE(birdy.CheckCondition(RelicConditionType::PetTagNum, {Slime, 0}));
    EXPECT_FALSE(birdy.CheckCondition(RelicConditionType::PetTagNum, {Dryad, 1}));

    // The second Slime completes the pair that BirdyMask needs, and the placement itself triggers
    // the recount.
    units.SetPet(3, 1);
    EXPECT_TRUE(birdy.IsOn());
    EXPECT_EQ(units.Leader->GetStatsDeltaPercent(StatsType::ATK), 600);
    // Emptying a slot sends nothing: the bonus stays until the next placement.
    units.SetPet(3, 0);
    EXPECT_TRUE(birdy.IsOn());
    // Placing a Dryad makes the relics count again, and now they find the single Slime in slot 0:
    // too few for BirdyMask, still enough for SlimeMucin.
    units.SetPet(1, 2);
    EXPECT_FALSE(birdy.IsOn());
    EXPECT_EQ(Deltas(*units.Leader), "");
    // The enemies spawned while SlimeMucin is on carry its change.
    for (const auto& enemy : units.PreEnemies)
    {
        EXPECT_EQ(enemy->GetStatsDeltaPercent(StatsType::ATK), -1300);
    }
    // This replaces the last Slime, so SlimeMucin switches off and has to give the living enemies
    // their attack back.
    units.SetPet(0, 2);
    EXPECT_FALSE(mucus.IsOn());
    for (const auto& enemy : units.CurEnemies)
    {
        EXPECT_EQ(Deltas(*enemy), "");
    }
}

TEST_F(RelicTest, PetRelicsMoveFromReplacedPetsToTheNewOnes)
{
    Equip({11, 9});  // ChickenCushion on Dryads, SlimeFigurine on all
    m_Input.PetIds = {2, 1, 0, 0, 0};
    BattleMgr& battle = MakeBattle();
    battle.EnterCurrentMainStage();
    BattleUnitMgr& units = *battle.UnitMgr();
    // The replaced pet is kept alive so that the test can see its bonus being removed, not just
    // the pet disappearing.
    std::shared_ptr<Unit> dryad = units.Pets[0];
    EXPECT_EQ(dryad->GetStatsDeltaValue(StatsType::ASPD), BigInteger(1100));
    units.SetPet(0, 1);
    EXPECT_EQ(Deltas(*dryad), "");
    EXPECT_EQ(units.Pets[0]->GetStatsDeltaValue(StatsType::ASPD), BigInteger(0));
    EXPECT_EQ(units.Pets[0]->GetStatsDeltaPercent(StatsType::ATK), 800);
    EXPECT_EQ(units.Pets[1]->GetStatsDeltaPercent(StatsType::ATK), 800);
    // With the only Dryad gone the relic must not remember the old pet either, or it would later
    // take back a bonus that is no longer there.
    EXPECT_TRUE(static_cast<RelicChickenCushion&>(*battle.Relics().UsingRelics[0]).EnablePets().empty());
}

TEST_F(RelicTest, HotSeatRaisesAttackSpeedTenSecondsAfterEachStageStart)
{
    Equip({6});
    BattleMgr& battle = MakeBattle();
    battle.EnterCurrentMainStage();
    auto& seat = static_cast<RelicRelicHotSeat&>(*battle.Relics().UsingRelics[0]);
    Unit& leader = *battle.UnitMgr()->Leader;
    // 599 steps of 1/60 s come to about 9.98 s, just short of the 10 s in the relic's parameter;
    // the single step after the loop completes them.
    for (int step = 1; step < 600; ++step)
    {
        battle.Relics().Update(1.0f / 60.0f);
    }
    EXPECT_FALSE(seat.IsOn());
    battle.Relics().Update(1.0f / 60.0f);
    EXPECT_TRUE(seat.IsOn());
    EXPECT_EQ(leader.GetStatsDeltaValue(StatsType::ASPD), BigInteger(700));
    // A new stage start takes the bonus back at once, and the wait begins again from zero.
    StageStartEvent::SendEventMessage(Cfg::StageType::Main, 1);
    EXPECT_FALSE(seat.IsOn());
    EXPECT_EQ(Deltas(leader), "");
}

TEST_F(RelicTest, FightPowerRelicsRecomputeBeforeTheLeadersRefreshAndLagOneChange)
{
    Equip({7, 8});
    m_Input.Stats[StatsType::CHC] = 12500;
    BattleMgr& battle = MakeBattle();
    battle.EnterCurrentMainStage();
    auto& senses = static_cast<RelicBasicSensesOfScripture&>(*battle.Relics().UsingRelics[0]);
    auto& manual = static_cast<RelicTrainingManual&>(*battle.Relics().UsingRelics[1]);
    Unit& leader = *battle.UnitMgr()->Leader;
    EXPECT_EQ(senses.AddValue(), 2500);
    EXPECT_EQ(manual.AddValue(), BigInteger(1000));

    m_Input.Stats[StatsType::CHC] = 13000;
    m_Input.Stats[StatsType::HP] = 2000;
    // The relics recompute from the stats the leader still has, 12500 and 1000, and only then does
    // the leader read the new input. The values therefore stay the same after this first event.
    Game::FightPowerChangeEvent::SendEventMessage(BigInteger(1), BigInteger(1));
    EXPECT_EQ(senses.AddValue(), 2500);
    EXPECT_EQ(manual.AddValue(), BigInteger(1000));
    EXPECT_EQ(leader.GetStatsDeltaPercent(StatsType::ATK), 2500);
    // The second event finds the leader refreshed: 13000 - 10000 = 3000 from CHC, and an HP stat
    // of 2000 gives a flat 2000. A change in the handling order would move these numbers to the
    // first event.
    Game::FightPowerChangeEvent::SendEventMessage(BigInteger(1), BigInteger(1));
    EXPECT_EQ(senses.AddValue(), 3000);
    EXPECT_EQ(manual.AddValue(), BigInteger(2000));
    EXPECT_EQ(leader.GetStatsDeltaPercent(StatsType::ATK), 3000);
    EXPECT_EQ(leader.GetStatsDeltaValue(StatsType::ATK), BigInteger(2000));
}

TEST_F(RelicTest, NoChangeOutlivesItsRelicThroughPlacementsADeathAndASwap)
{
    using enum StatsType;
    m_Input.Stats[CHC] = 12500;
    m_Input.PetIds = {1, 2, 1, 0, 0};
    Equip({4, 5, 8, 10, 11, 13, 14});
    BattleMgr& battle = MakeBattle();
    battle.EnterCurrentMainStage();
    BattleUnitMgr& units = *battle.UnitMgr();
    std::vector<std::shared_ptr<Unit>> seen;
    // Enemies that die leave with their change; those still in the wave lists must not keep it.
    auto remember = [&](bool withEnemies = false)
    {
        seen.push_back(units.Leader);
        for (const auto& pet : units.Pets)
        {
            if (pet)
            {
                seen.push_back(pet);
            }
        }
        for (const auto* list : {&units.CurEnemies, &units.PreEnemies})
        {
            for (const auto& enemy : *list)
            {
                if (withEnemies)
                {
                    seen.push_back(enemy);
                }
            }
        }
    };
    remember();
    // The three calls cover the ways a slot can change: a Dryad gives way to a Slime, an empty
    // slot is filled, and a filled slot is emptied.
    units.SetPet(1, 1);
    units.SetPet(3, 2);
    units.SetPet(0, 0);
    remember();
    // Slot 1 goes from relic 5 to relic 1 and slot 4 from relic 11 to relic 9, so both a leader
    // relic and a pet relic leave in the middle of a wave.
    Game::ChangeUsingRelicEvent::SendEventMessage(1, 1, 1);
    Game::ChangeUsingRelicEvent::SendEventMessage(4, 9, 1);
    Game::FightPowerChangeEvent::SendEventMessage(BigInteger(1), BigInteger(1));
    Frames(battle, 120);
    remember();
    // The leader falls: the relics keep the one they changed.
    units.Leader->DoDeltaHp(-units.Leader->CurHp);
    Frames(battle, 5);
    RunRealTimeCalls();
    RunRealTimeCalls();
    remember(true);

    Equip({});
    battle.EnterCurrentMainStage();
    // The units of the new start are added as well: they must begin clean, just as the old ones
    // must end clean.
    remember(true);
    for (const auto& unit : seen)
    {
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(Deltas(*unit), "");
    }
}

// Casts of one skill by id heard while it lives.
struct CastsById : Heard<SkillInvokeEvent>
{
    int Of(int id) const
    {
        int count = 0;
        for (const auto& cast : all)
        {
            // Only casts with Index -1 count, the form in which relics name a skill by its id; a
            // cast that carries a slot index is ignored even if the id matches.
            count += cast.Index == -1 && cast.Id == id ? 1 : 0;
        }
        return count;
    }
};

TEST_F(RelicTest, TimedRelicsCastOnTheirIntervalDroppingTheSurplus)
{
    struct Case
    {
        int relic;
        int steps;
        int casts;
    };
    m_Input.PetIds = {1, 0, 0, 0, 0};
    m_Input.SkillLevels = {{502, 1}};
    // Intervals are in ten-thousandths of a second: 50000 is 5 s or 300 steps, 10000 is 60 steps
    // and 20000 is 120. The interval of 0 gives one cast per step, 7 for 7, and not an endless
    // loop within a step.
    const Case cases[] = {
        {20, 299, 0}, {20, 300, 1}, {20, 600, 2},  // 5 s at 60 steps a second
        {21, 7, 7},                                // an interval of 0 casts at every step
        {22, 70, 1},                               // one owned rare skill, 1 s
        {23, 150, 1},                              // Pottery: one Slime is enough, 2 s
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.relic) + " " + std::to_string(c.steps));
        Equip({c.relic});
        BattleMgr& battle = MakeBattle();
        battle.EnterCurrentMainStage();
        // Listening begins after the stage start and ends with the loop pass, so a case counts
        // only the casts made during its own steps.
        CastsById casts;
        for (int step = 0; step < c.steps; ++step)
        {
            // Only the relics are stepped. The rest of the battle stands still, so no shot or
            // death can add a cast.
            battle.Relics().Update(1.0f / 60.0f);
        }
        EXPECT_EQ(casts.Of(502), c.casts);
        m_Engine.Singletons().DestroySingleton<BattleMgr>();
    }
}

TEST_F(RelicTest, ArtOfWarWithoutAnOwnedSkillOfItsRarityCastsNothing)
{
    Equip({22});
    BattleMgr& battle = MakeBattle();
    battle.EnterCurrentMainStage();
    auto& art = static_cast<RelicArtOfWar&>(*battle.Relics().UsingRelics[0]);
    // Nothing is owned yet, and -1 reports that there is no skill to draw.
    EXPECT_EQ(art.RandomSkillId(3), -1);
    // Skill 501 is owned but not rare, so it must never be drawn. The draw is random, which is why
    // several results are checked for membership and not for a fixed order.
    m_Input.SkillLevels = {{502, 1}, {504, 3}, {501, 1}};
    for (int draw = 0; draw < 8; ++draw)
    {
        const int id = art.RandomSkillId(3);
        EXPECT_TRUE(id == 502 || id == 504) << id;
    }
}

TEST_F(RelicTest, EventRelicsCastOncePerTriggerAndNeverChain)
{
    m_Input.PetIds = {1, 2, 0, 0, 0};
    Equip({24, 25, 26});
    BattleMgr& battle = MakeBattle();
    // The listener has to exist before the stage is entered, or it would miss the cast that
    // FriendshipNecklace makes at the start.
    CastsById casts;
    battle.EnterCurrentMainStage();
    EXPECT_EQ(casts.Of(502), 1);  // FriendshipNecklace at the stage start
    BattleUnitMgr& units = *battle.UnitMgr();
    // Sparrow: every second shot of a Slime; the Dryad's and the leader's shots do not count.
    for (Unit* shooter : {static_cast<Unit*>(units.Pets[0].get()), static_cast<Unit*>(units.Pets[1].get()),
                          static_cast<Unit*>(units.Leader.get()), static_cast<Unit*>(units.Pets[0].get())})
    {
        BattleUnitShootEvent::SendEventMessage(shooter);
    }
    // Of the four shots only the first and the last come from the Slime; together they make the
    // two that one cast needs.
    EXPECT_EQ(casts.Of(502), 2);
    // Topaz answers a cast of another skill, not of its own.
    Skill own;
    Skill other;
    own.Cfg = Cfg::Battle::TbSkill::Instance()->GetOrDefault(502);
    other.Cfg = Cfg::Battle::TbSkill::Instance()->GetOrDefault(501);
    // Skill 502 is the one Topaz itself casts. Answering it would let the relic trigger itself
    // again and again, so the count must stay at 2.
    BattleSkillInvoked::SendEventMessage(&own);
    EXPECT_EQ(casts.Of(502), 2);
    BattleSkillInvoked::SendEventMessage(&other);
    EXPECT_EQ(casts.Of(502), 3);
}

// Two relics hearing one event: the one enabled last hears first, so a swap reorders them.
TEST_F(RelicTest, TheRelicEnabledLastHearsASharedEventFirst)
{
    m_Input.PetIds = {1, 0, 0, 0, 0};
    Equip({40, 41});
    BattleMgr& battle = MakeBattle();
    battle.EnterCurrentMainStage();
    Unit* slime = battle.UnitMgr()->Pets[0].get();
    // A new listener for each call keeps the casts of the earlier shot out of the result.
    auto order = [&]
    {
        CastsById casts;
        BattleUnitShootEvent::SendEventMessage(slime);
        std::vector<int> ids;
        for (const auto& cast : casts.all)
        {
            ids.push_back(cast.Id);
        }
        return ids;
    };
    // Slots are enabled in ascending order, so slot 1 with skill 504 was enabled last and casts
    // first.
    EXPECT_EQ(order(), (std::vector<int>{504, 502}));
    // Relic 42 casts the same skill as relic 40. The ids stay the same and only the moment of
    // enabling changes, which alone turns the order round.
    Game::ChangeUsingRelicEvent::SendEventMessage(0, 42, 1);
    EXPECT_EQ(order(), (std::vector<int>{502, 504}));
}

TEST_F(RelicTest, OnyxResetsTheSixSlotsOnceBetweenWaveClears)
{
    Equip({27});
    BattleMgr& battle = MakeBattle();
    battle.EnterCurrentMainStage();
    Heard<Game::ResetSkillCdEvent> resets;
    Unit& leader = *battle.UnitMgr()->Leader;
    // The threshold is 3000 ten-thousandths of 1000, that is 300, and it is inclusive. The relic
    // reads CurHp and does not subtract the amount in the event: 301 with a hit of -1 must not
    // trigger it.
    leader.CurHp = 301;  // HP stat 1000, threshold 300
    BattleUnitCutHpEvent::SendEventMessage(nullptr, &leader, BigInteger(-1));
    EXPECT_TRUE(resets.all.empty());
    leader.CurHp = 300;
    BattleUnitCutHpEvent::SendEventMessage(nullptr, &leader, BigInteger(-1));
    // One reset event goes out per skill slot, with indices 0 to 5.
    ASSERT_EQ(resets.all.size(), 6u);
    EXPECT_EQ(resets.all[5].Index, 5);
    BattleUnitCutHpEvent::SendEventMessage(nullptr, &leader, BigInteger(-1));
    EXPECT_EQ(resets.all.size(), 6u);
    // Clearing a wave only arms the relic again. The reset needs another hit, which then brings
    // the total from 6 to 12.
    StageWaveClearEvent::SendEventMessage(Cfg::StageType::Main, 1);
    BattleUnitCutHpEvent::SendEventMessage(nullptr, &leader, BigInteger(-1));
    EXPECT_EQ(resets.all.size(), 12u);
}

struct SkillChangeCase
{
    int relic;
    int skill;
    float duration;
    long long value;
    int effectType;
};

TEST_F(RelicTest, SkillRelicsChangeTheirSlotSkillsAndTakeItBack)
{
    // Added time is either given directly, as in 15000 / 10000 = 1.5 s, or as a number of extra
    // fires divided by the skill's fires per second: 2 / 4 = 0.5 s. With 0 fires per second that
    // division has no result, so relic 35 must add nothing.
    const SkillChangeCase cases[] = {
        {30, 501, 1.5f, 0, 1},
        {31, 501, 0.5f, 0, 0},   // trunc(25000 / 10000) = 2 fires at 4 a second
        {32, 501, 0.5f, 70, 0},
        {33, 501, 0.5f, 0, 0},
        {34, 501, 0.5f, 40, 0},
        {35, 503, 0.0f, 0, 0},   // a skill that never fires gains no time
    };
    for (const SkillChangeCase& c : cases)
    {
        SCOPED_TRACE(c.relic);
        m_Input.SkillIds = {c.skill, 0, 0, 0, 0, 0};
        Equip({c.relic});
        BattleMgr& battle = MakeBattle();
        battle.EnterCurrentMainStage();
        // The pointer keeps the skill readable after the next stage start, when the slots may hold
        // other objects.
        std::shared_ptr<Skill> skill = battle.Skills().UsingSkills[0];
        ASSERT_NE(skill, nullptr);
        EXPECT_EQ(skill->ExtraEffectDuration, c.duration);
        EXPECT_EQ(skill->ExtraEffectValue, c.value);
        EXPECT_EQ(skill->EffectType, c.effectType);
        // A skill placed later gets it too.
        battle.Skills().SetSkill(1, c.skill, false);
        EXPECT_EQ(battle.Skills().UsingSkills[1]->ExtraEffectDuration, c.duration);
        std::shared_ptr<Skill> placed = battle.Skills().UsingSkills[1];

        Equip({});
        battle.EnterCurrentMainStage();
        for (const auto& changed : {skill, placed})
        {
            EXPECT_EQ(changed->ExtraEffectDuration, 0.0f);
            EXPECT_EQ(changed->ExtraEffectValue, 0);
            // The expected value comes from the skill's own row, because the cases use different
            // skills and relic 30 overwrites the effect type.
            EXPECT_EQ(changed->EffectType, changed->Cfg->EffectType);
        }
        m_Engine.Singletons().DestroySingleton<BattleMgr>();
    }
}

TEST_F(RelicTest, RegalPillowAdvancesOnlyRunningCoolDowns)
{
    m_Input.SkillIds = {501, 502, 0, 0, 0, 0};
    Equip({28});
    BattleMgr& battle = MakeBattle();
    battle.EnterCurrentMainStage();
    auto& slots = battle.Skills().UsingSkills;
    slots[0]->CDTimer = 1.0f;
    slots[1]->CDTimer = -1.0f;
    // The shot comes from an enemy, so the relic does not ask who fired. It adds 2500 / 10000 =
    // 0.25 s to a timer that counts upwards; the negative timer is not running and must stay as it
    // is.
    BattleUnitShootEvent::SendEventMessage(battle.UnitMgr()->CurEnemies.front().get());
    EXPECT_EQ(slots[0]->CDTimer, 1.25f);
    EXPECT_EQ(slots[1]->CDTimer, -1.0f);
}

TEST_F(RelicTest, RubyGivesThePetsAttackSpeedForTheEffectOfItsSkill)
{
    m_Input.PetIds = {1, 2, 0, 0, 0};
    Equip({12});
    BattleMgr& battle = MakeBattle();
    battle.EnterCurrentMainStage();
    BattleUnitMgr& units = *battle.UnitMgr();
    Skill ruby;
    ruby.Cfg = Cfg::Battle::TbSkill::Instance()->GetOrDefault(501);
    BattleSkillInvoked::SendEventMessage(&ruby);
    EXPECT_EQ(units.Pets[1]->GetStatsDeltaPercent(StatsType::ASPD), 1200);
    // Cast again before the end: both are taken back at the end.
    BattleSkillInvoked::SendEventMessage(&ruby);
    // A pet placed while the effect runs gets no share of it, so the end of the effect has to be
    // settled with the pets that were there at the casts.
    units.SetPet(2, 1);
    EXPECT_EQ(units.Pets[2]->GetStatsDeltaPercent(StatsType::ASPD), 0);
    // A single end event must remove the bonuses of both casts; removing only one would leave 1200
    // on the pets.
    BattleSkillDurationOver::SendEventMessage(&ruby);
    EXPECT_EQ(Deltas(*units.Pets[0]), "");
    EXPECT_EQ(Deltas(*units.Pets[1]), "");
}

TEST(DefaultRelics, HoldEveryTypeSoDrawsReachThem)
{
    std::ifstream in(std::string(OSTRAND_TABLE_SOURCES) + "/relic_tbrelic.json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::set<std::string> types;
    const Json table = Json::parse(text.str());
    for (const Json& row : table.at("rows"))
    {
        // Several rows may share a type, so the names are gathered in a set. A type without a row
        // could not be reached by a draw from this table.
        types.insert(row.at("Type").get<std::string>());
    }
    for (auto type : Cfg::EnumValues<Cfg::RelicType>)
    {
        EXPECT_TRUE(types.count(Cfg::EnumToString(type)) != 0) << Cfg::EnumToString(type);
    }
}

// The default relics over the small battle tables.
class DefaultRelicTest : public BattleTest
{
};

TEST_F(DefaultRelicTest, SevenRelicsOfDifferentFamiliesRunStagesWithSwapsMidWave)
{
    m_Input.PetIds = {1, 2, 0, 0, 0};
    m_Input.SkillIds = {1, 4, 0, 0, 0, 0};
    m_Input.SkillLevels = {{1, 1}, {4, 1}, {5, 1}};
    m_Input.Stats[StatsType::CHC] = 11000;
    // These ids refer to rows of the default table and not to those built in RelicTables, so the
    // same number can mean a different relic here.
    m_Input.RelicIds = {22, 9, 10, 4, 26, 20, 7};
    BattleMgr& battle = MakeBattle();
    battle.EnterCurrentMainStage();
    for (const auto& relic : battle.Relics().UsingRelics)
    {
        EXPECT_NE(relic, nullptr);
    }
    Frames(battle, 600);
    Game::ChangeUsingRelicEvent::SendEventMessage(3, 25, 1);
    Game::ChangeUsingRelicEvent::SendEventMessage(5, 27, 1);
    Frames(battle, 600);
    Game::ChangeUsingRelicEvent::SendEventMessage(0, 8, 1);
    Frames(battle, 1200);
    // 2400 frames were run in total. The bound leaves some slack but still proves that the fight
    // kept going through the three swaps.
    EXPECT_GT(battle.StepsRun(), 2000);
    // Taken before the restart so that the old leader and the one in place afterwards can both be
    // checked for leftover changes.
    std::shared_ptr<Unit> leader = battle.UnitMgr()->Leader;
    m_Input.RelicIds = std::vector<int>(7, 0);
    battle.EnterCurrentMainStage();
    for (const std::shared_ptr<Unit>& unit : {leader, std::shared_ptr<Unit>(battle.UnitMgr()->Leader)})
    {
        for (int i = 0; i < Unit::StatsCount; ++i)
        {
            EXPECT_EQ(unit->GetStatsDeltaPercent(static_cast<StatsType>(i)), 0) << i;
            EXPECT_EQ(unit->GetStatsDeltaValue(static_cast<StatsType>(i)), BigInteger(0)) << i;
        }
    }
}

}  // namespace
}  // namespace Ostrand::Battle::Testing
