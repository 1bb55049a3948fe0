/*
 * Drives a BattleUnitMgr and free-standing Enemy objects step by step, with a fake loop in place
 * of a running battle. Randomness is scripted: the numbers a test pushes into m_Logic are what the
 * manager draws, so the order of the pushes states the order of the draws, and a changed draw
 * order fails the test. Hits run through DoUnitDeltaHp, which changes HP, raises events and
 * reports to the loop, where FakeLoop turns the reports into strings that can be compared in
 * order. Delayed calls are stored there until a test runs them by hand.
 */
#include "BattleTestFixture.h"

#include "battle/IBattleLoop.h"
#include "config/battle/CfgGoldStage.h"
#include "config/battle/CfgMainStage.h"
#include "config/battle/CfgRelicStage.h"
#include "config/battle/CfgTraitStage.h"
#include "core/events/BattleEvents.h"

namespace Ostrand::Battle::Testing
{
namespace
{

using Cfg::StatsType;

// The battle loop as the unit manager sees it, recording what it is told.
class FakeLoop final : public IBattleLoop
{
public:
    BattleData Data;
    // Raised by hand to act out a battle rebuilt while delayed calls of the old one are still
    // waiting.
    unsigned Gen = 1;
    // One entry per report in the order received, so a comparison checks the sequence as well as
    // the content.
    std::vector<std::string> Told;
    bool Updating = true;
    bool CutScene = false;

    // Hands out the member itself, so a stage type set on Data by a test is what the manager reads
    // next.
    BattleData* CurrentData() override { return &Data; }
    unsigned Generation() const override { return Gen; }
    void OnUnitDeltaHp(Unit*, Unit*, const BigInteger& deltaHp) override { Told.push_back("hp " + deltaHp.ToString()); }
    void OnEnemyDead(Enemy*) override { Told.push_back("dead"); }
    void OnStageWaveClear(int jump) override { Told.push_back("clear " + std::to_string(jump)); }
    void OnStageFailed() override { Told.push_back("failed"); }
    bool NeedCutScene() override { return CutScene; }
    void SwitchLogicUpdating(bool updating) override { Updating = updating; }
    float CameraPosX() const override { return 0.0f; }
    void DelayedRealTimeCall(double seconds, std::function<void()> call) override
    {
        // Kept instead of run: the test decides when, and whether, the call happens, and can
        // change the battle in between.
        Delayed.emplace_back(seconds, std::move(call));
    }
    // Pairs of delay and call, in the order requested. Running a call does not take it out, so
    // indexes keep growing through a test.
    std::vector<std::pair<double, std::function<void()>>> Delayed;
};

class UnitMgrTest : public BattleTest
{
protected:
    UnitMgrTest() : m_Units(m_Loop, m_Input, m_Logic) {}

    const Cfg::Battle::CfgMainStage& Stage() { return Cfg::Battle::TbMainStage::Instance()->Get(1); }
    // An enemy of the fixture's wave model standing at x (position units).
    Enemy& EnemyAt(int x, int lane = 0)
    {
        // The list is set aside while CreateGoldBoss builds and is put back afterwards, so enemies
        // placed by earlier calls stay whatever the builder does to CurEnemies.
        BattleUnitMgr::EnemyList kept = m_Units.CurEnemies;
        m_Units.CurEnemies.clear();
        m_Units.CreateGoldBoss(Cfg::Battle::TbGoldStage::Instance()->Get(1));
        auto enemy = m_Units.CurEnemies.back();
        m_Units.CurEnemies = kept;
        // SPosX holds hundredths of a position unit: x = 50 is stored as 5000.
        enemy->SPosX = x * 100;
        enemy->PosY = lane;
        // Appended, so CurEnemies follows the order of the calls and not x. The returned reference
        // lives only as long as some shared pointer, normally this list's, holds the enemy.
        m_Units.CurEnemies.push_back(enemy);
        return *enemy;
    }

    // The qualifier is needed because this member hides the free function of the same name.
    void LandBullets() { Testing::LandBullets(m_Units); }

    // Must stay declared before m_Units: members are built in this order and destroyed in reverse,
    // so the loop exists for the manager's whole life.
    FakeLoop m_Loop;
    BattleUnitMgr m_Units;
};

TEST_F(UnitMgrTest, EffectiveStatsAddFlatAndBasisPointsAndPetsScaleTheirAttackSpeed)
{
    m_Input.PetStats[1] = {{StatsType::ASPD, 10000}, {StatsType::ASPDPet, 5000}};
    m_Units.SetPet(4, 1);
    ASSERT_NE(m_Units.Pets[4], nullptr);
    EXPECT_EQ(m_Units.Pets[4]->GetStats(StatsType::ASPD), 15000);
    // The fifth site's offset, rounded down.
    EXPECT_EQ(m_Units.Pets[4]->DeltaPosX, -250);
    // No leader has been created in this test, so the position is the offset alone: -250 × 100.
    EXPECT_EQ(m_Units.Pets[4]->SPosX, -25000);

    Enemy unit;
    unit.SetBaseStats(StatsType::ATK, 1000, true);
    unit.ChangeStatsDeltaValue(StatsType::ATK, 200);
    unit.ChangeStatsDeltaPercent(StatsType::ATK, 2500);
    // The basis points act on the base alone: 1000 + 1000 × 2500 / 10000 + 200 = 1450. Scaling the
    // flat 200 as well would give 1500.
    EXPECT_EQ(unit.GetStats(StatsType::ATK), 1450);
    // A stat that was never set reads as 0.
    EXPECT_EQ(unit.GetStats(StatsType::EVA), 0);

    struct Case
    {
        int atk;
        int basic;
        int damage;
    };
    // Damage is ATK raised by BasicATK in basis points and negated: 1000 × 15000 / 10000 gives
    // -1500. It is at least 1 in size, so an ATK of 0, or 1 cut to 0.1, still gives -1.
    for (const Case& c : {Case{0, 0, -1}, Case{1000, 5000, -1500}, Case{3, 0, -3}, Case{1, -9000, -1}})
    {
        Enemy attacker;
        attacker.SetBaseStats(StatsType::ATK, c.atk, true);
        attacker.SetBaseStats(StatsType::BasicATK, c.basic, true);
        EXPECT_EQ(attacker.GetBaseAttackDamage(), c.damage) << c.atk << " " << c.basic;
    }
}

TEST_F(UnitMgrTest, ShieldTakesWholeHitsAndPredictedHpNeverGoesBelowZero)
{
    Enemy unit;
    unit.SetBaseStats(StatsType::HP, 100, true);
    unit.ChangeExtraHp(10);
    unit.DpDeltaPreHp(-50);
    EXPECT_EQ(unit.PreHp, 100);  // unchanged while a shield is up
    // The shield of 10 swallows the whole 50; the remaining 40 does not carry over to CurHp.
    unit.DoDeltaHp(-50);
    EXPECT_EQ(unit.ExtraHp, 0);
    EXPECT_EQ(unit.CurHp, 100);
    unit.DoDeltaHp(-50);
    EXPECT_EQ(unit.CurHp, 50);
    EXPECT_TRUE(UnitAnim::Has(unit.CurAnimType, UnitAnim::AnimType::hit));
    // PreHp is the HP expected once hits under way have landed. It stops at 0, and the unit counts
    // as pre-dead while CurHp is still 50.
    unit.DpDeltaPreHp(-500);
    EXPECT_EQ(unit.PreHp, 0);
    EXPECT_TRUE(unit.IsPreDead());
    unit.DoDeltaHp(-50);
    // Compared for equality and not with Has: on death the animation is die alone, without the hit
    // flag the same blow would otherwise add.
    EXPECT_EQ(unit.CurAnimType, UnitAnim::AnimType::die);

    // The maximum: raised heals by as much; lowered below CurHp cuts; lowered above leaves it.
    Enemy other;
    other.SetBaseStats(StatsType::HP, 100, true);
    other.ChangeStatsDeltaValue(StatsType::HP, 100);
    EXPECT_EQ(other.CurHp, 200);
    other.ChangeStatsDeltaValue(StatsType::HP, -150);
    EXPECT_EQ(other.CurHp, 50);
    other.DoDeltaHp(-20);
    other.ChangeStatsDeltaValue(StatsType::HP, -10);
    EXPECT_EQ(other.CurHp, 30);
    // A new maximum keeps the damage taken.
    other.SetBaseStats(StatsType::HP, 300, false);
    // The changes of +100, -150 and -10 stay in force under the new base, so the maximum goes from
    // 40 to 240. The 10 missing HP stay missing: 240 - 10 = 230.
    EXPECT_EQ(other.CurHp, 230);
    EXPECT_EQ(other.PreHp, 230);
}

TEST_F(UnitMgrTest, MovesAndPositionsRoundHalvesToEven)
{
    struct Move
    {
        int speed;
        float dt;
        int moved;
    };
    // The move is speed × 100 × dt, rounded: 1 at 1/60 s is 1.67 and becomes 2, and 3 at 0.125 s
    // is 37.5 and becomes 38. A speed of 0 still moves the unit by -1.
    for (const Move& m : {Move{0, 1.0f / 60, -1}, Move{1, 1.0f / 60, 2}, Move{-300, 1.0f / 60, -500},
                          Move{600, 1.0f / 60, 1000}, Move{3, 0.125f, 38}})
    {
        Enemy unit;
        unit.DoMove(m.speed, m.dt);
        EXPECT_EQ(unit.SPosX, m.moved) << m.speed;
        EXPECT_EQ(unit.CurAnimType, UnitAnim::AnimType::run);
    }
    // SPosX / 100 with halves going to the even neighbour: 2.5 becomes 2 but 3.5 becomes 4, while
    // 2.51 is past the half and becomes 3.
    for (auto [sposx, posx] : std::vector<std::pair<int, float>>{{250, 2}, {350, 4}, {-250, -2}, {251, 3}})
    {
        Enemy unit;
        unit.SPosX = sposx;
        EXPECT_EQ(unit.PosX(), posx) << sposx;
    }
}

TEST_F(UnitMgrTest, AWindUpCountedInSinglePrecisionLandsTheHitInTheEighthStep)
{
    m_Units.CreateLeader(1);
    Enemy& enemy = EnemyAt(50);
    enemy.SetBaseStats(StatsType::ATK, 7, true);
    const BigInteger start = m_Units.Leader->CurHp;
    m_Units.Leader->AIPause = true;
    // 0 means no hit yet; the limit of 20 steps makes a hit that never comes fail the check below
    // instead of looping forever.
    int landed = 0;
    for (int step = 1; step <= 20 && landed == 0; ++step)
    {
        // Pushed ahead of every step, because the step that lands the hit and draws the numbers is
        // what the test is finding out.
        m_Logic.PushInt(9999);  // crit roll: none
        m_Logic.PushInt(9999);
        enemy.Update(1.0f / 60.0f);
        if (m_Units.Leader->CurHp != start)
        {
            landed = step;
        }
    }
    EXPECT_EQ(landed, 8);
    EXPECT_EQ(m_Units.Leader->CurHp, start - 7);
}

TEST_F(UnitMgrTest, ALeadersTripleShotRollsOnceAndOutlivesATargetItsFirstShotKills)
{
    // A roll succeeds when the draw is below the chance, so 10000 succeeds even on 9999. DS and TS
    // both succeeding make three shots.
    m_Input.Stats[StatsType::DS] = 10000;
    m_Input.Stats[StatsType::TS] = 10000;
    m_Input.Stats[StatsType::ATK] = 10;
    m_Input.Stats[StatsType::CHC] = 10000;
    m_Units.CreateLeader(1);
    Enemy& enemy = EnemyAt(100);
    Heard<BattleUnitCutHpEvent> hits;
    Heard<BattleUnitShootEvent> shots;
    // DS and TS are both drawn, then one damage roll (dodge, crit) serves every shot.
    for (int v : {9999, 9999, 0, 0})
    {
        m_Logic.PushInt(v);
    }
    m_Units.Leader->DoAttack(&enemy);
    EXPECT_EQ(shots.all.size(), 3u);
    // The attack only launches bullets; the enemy's HP changes when LandBullets brings them in.
    EXPECT_EQ(m_Units.bullets.size(), 3u);
    LandBullets();
    ASSERT_EQ(hits.all.size(), 3u);
    for (const auto& hit : hits.all)
    {
        EXPECT_EQ(hit.DeltaHp, -15);  // crit: -10 × CHD 15000 / 10000
    }
    EXPECT_EQ(enemy.CurHp, 100 - 45);
    EXPECT_EQ(m_Units.Leader->atkGapTimer, 0.0f);

    // A weak target dies to the first shot; the other two land on nothing.
    Enemy& weak = EnemyAt(120);
    // 5 HP is less than the plain damage of 10, so the first bullet kills with or without a crit.
    weak.SetBaseStats(StatsType::HP, 5, true);
    m_Units.Leader->atkGapTimer = -2.0f;
    for (int v : {0, 0, 9999})
    {
        m_Logic.PushInt(v);
    }
    m_Units.Leader->DoAttack(&weak);
    LandBullets();
    EXPECT_EQ(m_Units.EnemiesKilled(), 1);
    // Three hits from the first volley plus one: bullets that reach an enemy already killed raise
    // no cut event.
    EXPECT_EQ(hits.all.size(), 4u);
}

TEST_F(UnitMgrTest, RegenerationTicksOncePerSecondWhileBelowTheMaximum)
{
    Enemy& enemy = EnemyAt(5000);
    enemy.SetBaseStats(StatsType::HP, 100, true);
    enemy.SetBaseStats(StatsType::HPR, 50, true);
    // The lost point is what lets regeneration start, since a unit at its maximum does not tick.
    enemy.DoDeltaHp(-1);
    enemy.AIPause = true;
    // 0.125 is exact in binary, so seven steps make exactly 0.875 s and the eighth reaches 1 s
    // without rounding error.
    for (int i = 0; i < 7; ++i)
    {
        enemy.Update(0.125f);
    }
    EXPECT_EQ(enemy.CurHp, 99);
    enemy.Update(0.125f);
    // 99 + 50 = 149: the tick is not capped at the maximum of 100. Being above it, the unit gets
    // nothing in the next two seconds.
    EXPECT_EQ(enemy.CurHp, 149);
    for (int i = 0; i < 16; ++i)
    {
        enemy.Update(0.125f);
    }
    EXPECT_EQ(enemy.CurHp, 149);
}

TEST_F(UnitMgrTest, RangeAllSearchesFilterByKindReachAndLaneInXOrder)
{
    // Created out of x order on purpose, so that the sorted results below cannot come from the
    // list's own order.
    Enemy& far = EnemyAt(300, 0);
    Enemy& near = EnemyAt(100, 31);
    Enemy& boss = EnemyAt(200, 0);
    far.IsBoss = false;
    near.IsBoss = false;
    boss.IsBoss = true;
    // Pre-dead by prediction only; its CurHp is untouched, so AllEnemy still finds it.
    boss.PreHp = 0;
    auto ids = [](const std::vector<Unit*>& found)
    {
        std::vector<int> xs;
        for (Unit* u : found)
        {
            xs.push_back(static_cast<int>(u->PosX()));
        }
        return xs;
    };
    const Platform::Vector2 origin{0, 0};
    // A last argument of 0 sets no lane limit: the enemy on lane 31 is found here and drops out at
    // a limit of 30.
    EXPECT_EQ(ids(m_Units.SearchEnemies(SearchType::RangeAll, origin, SearchTargetType::AllEnemy, 1000, 0)),
              (std::vector<int>{100, 200, 300}));
    EXPECT_EQ(ids(m_Units.SearchEnemies(SearchType::RangeAll, origin, SearchTargetType::AllEnemy, 1000, 30)),
              (std::vector<int>{200, 300}));
    EXPECT_EQ(ids(m_Units.SearchEnemies(SearchType::RangeAll, origin, SearchTargetType::AllEnemy, 250, 0)),
              (std::vector<int>{100, 200}));
    EXPECT_EQ(ids(m_Units.SearchEnemies(SearchType::RangeAll, origin, SearchTargetType::NoPreDeadEnemy, 1000, 0)),
              (std::vector<int>{100, 300}));
    // Combined flags must all hold: the one boss is pre-dead, so nothing is left until its PreHp
    // is raised.
    EXPECT_TRUE(m_Units
                    .SearchEnemies(SearchType::RangeAll, origin,
                                   SearchTargetType::NoPreDeadEnemy | SearchTargetType::BossEnemy, 1000, 0)
                    .empty());
    boss.PreHp = 1;
    EXPECT_EQ(ids(m_Units.SearchEnemies(SearchType::RangeAll, origin,
                                        SearchTargetType::NoPreDeadEnemy | SearchTargetType::BossEnemy, 1000, 0)),
              (std::vector<int>{200}));
    // Kind Leader without a leader searches the enemies; with one it finds only the leader.
    EXPECT_EQ(m_Units.SearchEnemies(SearchType::RangeAll, origin, SearchTargetType::Leader, 1000, 0).size(), 3u);
    m_Units.CreateLeader(1);
    const auto& leader = m_Units.SearchEnemies(SearchType::RangeAll, origin, SearchTargetType::Leader, 10, 0);
    ASSERT_EQ(leader.size(), 1u);
    EXPECT_EQ(leader[0], m_Units.Leader.get());
    // Pre-spawned enemies are never found.
    m_Units.ShiftStageWaveEnemies();
    EXPECT_TRUE(m_Units.SearchEnemies(SearchType::RangeAll, origin, SearchTargetType::AllEnemy, 1000, 0).empty());
}

TEST_F(UnitMgrTest, RandomSearchesFillTheCountFromWhatIsInReachInAShuffledOrder)
{
    EnemyAt(100);
    EnemyAt(200);
    EnemyAt(300);
    EnemyAt(900);
    // Three enemies are within 500 but five are asked for, so some appear more than once; the one
    // at 900 must not fill a place.
    const auto& found = m_Units.SearchEnemies(SearchType::Random, {0, 0}, SearchTargetType::AllEnemy, 500, 5);
    ASSERT_EQ(found.size(), 5u);
    for (Unit* unit : found)
    {
        EXPECT_LT(unit->PosX(), 400.0f);
    }
    // The nearest enemy is 2100 away, so there is nothing to repeat and the result is empty
    // instead of padded to five.
    EXPECT_TRUE(m_Units.SearchEnemies(SearchType::Random, {-2000, 0}, SearchTargetType::AllEnemy, 500, 5).empty());

    // Draw order: the fill picks, then the shuffle from the last place down.
    FakeLoop loop;
    Platform::ScriptedRandom draws{1};
    // A second manager with its own random source, so its draws do not mix with m_Logic. It shares
    // the same enemy objects.
    BattleUnitMgr units(loop, m_Input, draws);
    units.CurEnemies = m_Units.CurEnemies;
    for (int v : {0, 0, 1, 0})  // fill: index 0; shuffle i=3: 0, i=2: 1, i=1: 0
    {
        draws.PushInt(v);
    }
    // Within 150 there is only the enemy at 100, so it takes all three places.
    const auto& order = units.SearchEnemies(SearchType::Random, {0, 0}, SearchTargetType::AllEnemy, 150, 3);
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0]->PosX(), 100.0f);
    EXPECT_EQ(order[1]->PosX(), 100.0f);
    EXPECT_EQ(order[2]->PosX(), 100.0f);
}

TEST_F(UnitMgrTest, TheDamageRollDrawsTheDodgeOnlyWithASufferer)
{
    Enemy attacker;
    attacker.SetBaseStats(StatsType::CHC, 5000, true);
    attacker.SetBaseStats(StatsType::CHD, 25000, true);
    Enemy sufferer;
    sufferer.SetBaseStats(StatsType::EVA, 3000, true);
    struct Case
    {
        bool withSufferer;
        std::vector<int> draws;
        int delta;
        bool crit;
    };
    // EVA 3000 dodges on 2999 but not on 3000, and CHC 5000 crits on 4999 but not on 5000. A dodge
    // ends the roll before the crit draw and returns DodgeValue as the delta. A crit gives -1000 ×
    // 25000 / 10000 = -2500.
    for (const Case& c : {Case{true, {2999}, BattleUnitMgr::DodgeValue, false}, Case{true, {3000, 4999}, -2500, true},
                          Case{true, {3000, 5000}, -1000, false}, Case{false, {4999}, -2500, true},
                          Case{false, {5000}, -1000, false}})
    {
        for (int v : c.draws)
        {
            m_Logic.PushInt(v);
        }
        m_Logic.PushInt(7777);  // the next draw must be left for whoever comes next
        const auto roll = m_Units.GetDamage(&attacker, c.withSufferer ? &sufferer : nullptr, -1000);
        EXPECT_EQ(roll.Delta, c.delta);
        EXPECT_EQ(roll.IsCrit, c.crit);
        // Getting 7777 proves that the roll took exactly the listed draws, and it empties the
        // queue for the next case.
        EXPECT_EQ(m_Logic.Range(0, 10000), 7777);
    }
    // Truncation toward zero.
    m_Logic.PushInt(0);
    // The draw of 0 crits: -1001 × 2.5 = -2502.5, cut to -2502 where rounding down would give
    // -2503.
    EXPECT_EQ(m_Units.GetDamage(&attacker, nullptr, -1001).Delta, -2502);
}

TEST_F(UnitMgrTest, AHitRewrittenByAHearerLandsAsRewritten)
{
    Enemy& enemy = EnemyAt(100);
    Platform::ListenerGroup first;
    Platform::ListenerGroup second;
    std::vector<std::string> seen;
    first.Add<BattleUnitCutHpEvent>([&](BattleUnitCutHpEvent& e) { seen.push_back("first " + e.DeltaHp.ToString()); });
    second.Add<BattleUnitCutHpEvent>(
        [&](BattleUnitCutHpEvent& e)
        {
            // Noted before the rewrite, so the log shows the value each hearer received.
            seen.push_back("second " + e.DeltaHp.ToString());
            e.DeltaHp = -1;
        });
    m_Units.DoUnitDeltaHp(nullptr, &enemy, -20, false);
    // The last registered hears first and the first sees its change.
    EXPECT_EQ(seen, (std::vector<std::string>{"second -20", "first -1"}));
    EXPECT_EQ(enemy.CurHp, 99);
    EXPECT_EQ(m_Loop.Told, (std::vector<std::string>{"hp -1"}));
    // Heals tell nothing and are not capped.
    m_Units.DoUnitDeltaHp(nullptr, &enemy, 50, false);
    // The second hearer is still registered and would have made this -1, so the heal does not pass
    // through its rewriting. 99 + 50 also ends above the maximum of 100.
    EXPECT_EQ(enemy.CurHp, 149);
    EXPECT_EQ(m_Loop.Told.size(), 1u);
}

TEST_F(UnitMgrTest, AMainWaveDrawsGapLaneAndModelPerEnemyAfterTheFirst)
{
    // A copy, so the edits below leave the shared config row alone.
    Cfg::Battle::CfgMainStage stage = Stage();
    // Entry i is how many enemies are picked from Enemies[i]. The group of 0 takes no draws, and
    // its empty list is never indexed.
    stage.Nnumbers = {2, 0, 3};
    stage.Enemies.resize(3);
    stage.Enemies[0].List = {101, 102};
    stage.Enemies[2].List = {102};
    // First: model only. Then gap, lane, model for each of the four others.
    for (int v : {1, 60, -40, 0, 110, 39, 0, 70, 0, 0, 80, -1, 0})
    {
        m_Logic.PushInt(v);
    }
    m_Units.CreateMainStageWaveEnemies(false, stage, 2);
    ASSERT_EQ(m_Units.CurEnemies.size(), 5u);
    std::vector<std::tuple<int, int, int>> got;
    for (const auto& e : m_Units.CurEnemies)
    {
        got.emplace_back(static_cast<int>(e->PosX()), e->PosY, e->CfgId);
    }
    // Wave 2 starts at 2000. Gaps add up from there: 60, then 60 + 110 = 170, 240 and 320. The
    // first enemy takes no gap or lane draw and stands on lane 1.
    const int x0 = 700 + 2 * 650;
    EXPECT_EQ(got, (std::vector<std::tuple<int, int, int>>{{x0, 1, 102},
                                                           {x0 + 60, -40, 101},
                                                           {x0 + 170, 39, 102},
                                                           {x0 + 240, 0, 102},
                                                           {x0 + 320, -1, 102}}));
    // With a pre-spawned wave, asking for the current one swaps the lists and builds nothing.
    m_Units.CreateMainStageWaveEnemies(true, Stage(), 3);
    // A copy of the shared pointers, so the comparison below demands the very same enemies and not
    // just equal ones.
    auto pre = m_Units.PreEnemies;
    m_Units.CurEnemies.clear();
    m_Units.CreateMainStageWaveEnemies(false, Stage(), 3);
    EXPECT_EQ(m_Units.CurEnemies, pre);
    EXPECT_TRUE(m_Units.PreEnemies.empty());
}

TEST_F(UnitMgrTest, RelicEscortsDrawModelLaneThenGapAndStartAtTheBuilding)
{
    Cfg::Battle::CfgRelicStage relic = Cfg::Battle::TbRelicStage::Instance()->Data();
    // Two escorts with three draws each. The first stands at the building's x and its gap of 60
    // places the second; the last gap, 110, is drawn although nobody follows.
    for (int v : {1, -40, 60, 0, 39, 110})
    {
        m_Logic.PushInt(v);
    }
    m_Units.CreateRelicWave(false, relic, 1, 1);
    std::vector<std::tuple<int, int, int>> got;
    for (const auto& e : m_Units.CurEnemies)
    {
        got.emplace_back(static_cast<int>(e->PosX()), e->PosY, e->CfgId);
    }
    const int x = 700 + 400;
    EXPECT_EQ(got, (std::vector<std::tuple<int, int, int>>{{x, 1, 104}, {x, -40, 102}, {x + 60, 39, 101}}));

    relic.EnemyCount = 0;
    m_Units.CreateRelicWave(false, relic, 1, 0);
    EXPECT_EQ(m_Units.CurEnemies.size(), 1u);  // the building alone
    // Waves count from 0, so WaveCount is one past the last; the single enemy still listed is the
    // building of the call before.
    m_Units.CreateRelicWave(false, relic, 1, relic.WaveCount);
    EXPECT_EQ(m_Units.CurEnemies.size(), 1u);  // past the last wave: nothing built
}

TEST_F(UnitMgrTest, KillingTheLastEnemyReportsTheDeathThenTheClear)
{
    m_Loop.Data.CurStageType = Cfg::StageType::Main;
    Enemy& first = EnemyAt(100);
    Enemy& second = EnemyAt(200);
    // Held as a bullet holds its target, so the removed enemy outlives its removal.
    const std::shared_ptr<Unit> held = first.shared_from_this();
    m_Units.DoUnitDeltaHp(nullptr, &first, -1000, false);
    EXPECT_TRUE(held->Removed);
    m_Units.DoUnitDeltaHp(nullptr, held.get(), -1000, false);  // a late hit on a removed enemy: nothing
    m_Units.DoUnitDeltaHp(nullptr, &second, -1000, false);
    // The loop is told the full -1000 though the enemy had 100 HP. The late hit leaves no entry,
    // and the clear comes once, after the last death.
    EXPECT_EQ(m_Loop.Told, (std::vector<std::string>{"hp -1000", "dead", "hp -1000", "dead", "clear 0"}));
    EXPECT_EQ(m_Units.EnemiesKilled(), 2);
}

TEST_F(UnitMgrTest, TheLeaderDiesOnceAndItsLateCallsSkipANewerBattle)
{
    m_Units.CreateLeader(1);
    Unit* leader = m_Units.Leader.get();
    m_Units.DoUnitDeltaHp(nullptr, leader, -5000, false);
    m_Units.DoUnitDeltaHp(nullptr, leader, -5000, false);  // the same step's second hit
    EXPECT_FALSE(m_Loop.Updating);
    // Still two calls after two fatal hits: the second one schedules nothing more.
    ASSERT_EQ(m_Loop.Delayed.size(), 2u);
    EXPECT_EQ(m_Loop.Delayed[0].first, 0.25);
    EXPECT_EQ(m_Loop.Delayed[1].first, 0.7);
    m_Loop.Delayed[1].second();
    EXPECT_EQ(m_Units.Leader, nullptr);
    EXPECT_EQ(m_Loop.Told.back(), "failed");

    // A rebuilt battle before the calls run: they leave it alone.
    m_Units.CreateLeader(1);
    m_Units.DoUnitDeltaHp(nullptr, m_Units.Leader.get(), -5000, false);
    // The two calls of the first death are still stored, so the second death's are at indexes 2
    // and 3.
    ASSERT_EQ(m_Loop.Delayed.size(), 4u);
    // The waiting calls were requested under generation 1; finding 2, the late one must neither
    // remove the new leader nor report another failure.
    m_Loop.Gen = 2;
    m_Units.CreateLeader(1);
    const std::size_t told = m_Loop.Told.size();
    m_Loop.Delayed[3].second();
    EXPECT_NE(m_Units.Leader, nullptr);
    EXPECT_EQ(m_Loop.Told.size(), told);
}

TEST_F(UnitMgrTest, ATraitBossOverkilledPastTwoRowsAdvancesTwoAndGrowsPastTheEnd)
{
    const auto& trait = Cfg::Battle::TbTraitStage::Instance()->Data();
    m_Loop.Data.CurStageType = Cfg::StageType::Trait;
    m_Units.CreateTraitBoss(trait, 0);
    Enemy& boss = *m_Units.CurEnemies.front();
    EXPECT_EQ(boss.CurHp, 100);
    // 100 HP, next row 200: a hit of 350 leaves -250, +200 (row 1) = -50, then past the end.
    const int wave = m_Units.RefreshTraitBoss(boss, trait, 0);
    (void)wave;
    // Written relative to CurHp so that it is left at exactly -250, whatever the refresh before
    // did. CurHp may go below zero, and that overkill is what carries into the next rows.
    boss.DoDeltaHp(-boss.CurHp - 250);
    const int jumped = m_Units.RefreshTraitBoss(boss, trait, 0);
    EXPECT_EQ(jumped, 2);
    EXPECT_GT(boss.GetStats(StatsType::HP), 200);
    EXPECT_GT(boss.CurHp, 0);
    // Far past the end the stats stay positive.
    int index = jumped;
    for (int i = 0; i < 40; ++i)
    {
        // Brings CurHp to exactly 0, with no overkill, so each refresh moves on by one row and the
        // index ends 40 higher.
        boss.DoDeltaHp(-boss.CurHp);
        index = m_Units.RefreshTraitBoss(boss, trait, index);
        ASSERT_GT(boss.GetStats(StatsType::HP), 0);
        ASSERT_GT(boss.CurHp, 0);
    }
    EXPECT_EQ(index, jumped + 40);
}

TEST_F(UnitMgrTest, AStoredLoadoutNamingMissingRowsLeavesSlotsEmpty)
{
    m_Units.CreateLeader(999);  // no such leader: the initial leader takes the field
    ASSERT_NE(m_Units.Leader, nullptr);
    EXPECT_EQ(m_Units.Leader->CfgId, 1);
    // 777 names no pet row and 0 stands for an empty slot; both must end as a null entry in Pets.
    std::vector<int> pets{777, 0, 0};
    m_Units.CreatePets(&pets);
    for (const auto& pet : m_Units.Pets)
    {
        EXPECT_EQ(pet, nullptr);
    }
}

}  // namespace
}  // namespace Ostrand::Battle::Testing
