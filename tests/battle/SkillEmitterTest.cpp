// Emitter skills (the sphere, the bombardier, the dark clouds, the hydra, the thunderstorm) and the
// weapon strike: where they stand, what each step or fire launches or hits, and the draws they make.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BattleTestFixture.h"
#include "SkillSpyHelper.h"
#include "battle/BattleSkillMgr.h"
#include "battle/Skill.h"
#include "battle/SkillEmitter.h"
#include "config/enums/StatsType.h"

namespace Ostrand::Battle::Testing
{
namespace
{

using Cfg::StatsType;

// Runs emitter skills against a spy that records shots, hits and pre-deducted damage, and compares
// the records with positions worked out from the leader and the enemies. Start brings up a stage
// with its wave, and Make builds one skill from a default row patched by the test. The tests then
// step it through Invoke, Update and Fire, and queue integers on the logic stream where a draw
// decides the result. Tests that loop over battles destroy each one before starting the next.
BattleFixture::Sources EmitterTables()
{
    BattleFixture::Sources sources = SmallTables();
    sources["gear_tbweapon"] = {BattleFixture::Row("gear_tbweapon", {{"Id", 1}, {"Rarity", "Common"}}),
                                BattleFixture::Row("gear_tbweapon", {{"Id", 2}, {"Rarity", "Epic"}}),
                                BattleFixture::Row("gear_tbweapon", {{"Id", 3}, {"Rarity", "Legendary"}}),
                                BattleFixture::Row("gear_tbweapon", {{"Id", 4}, {"Rarity", "Mythic"}})};
    return sources;
}

class SkillEmitterTest : public BattleTest
{
protected:
    SkillEmitterTest() : BattleTest(EmitterTables())
    {
        m_Input.Stats[StatsType::SD] = 10000;
        m_Input.Stats[StatsType::CG] = 0;
        m_Input.Stats[StatsType::SkillTime] = 10000;
    }

    // The frame after entering the stage runs before any test reads the enemies. The returned
    // manager belongs to the current battle, so it has to be fetched again after that battle is
    // destroyed.
    BattleUnitMgr& Start()
    {
        BattleMgr& battle = MakeBattle();
        battle.EnterCurrentMainStage();
        Frames(battle, 1);
        return *battle.UnitMgr();
    }

    // A skill of the type over the spy; the row keeps living beside it.
    template <typename T = Skill>
    std::pair<std::shared_ptr<Cfg::Battle::CfgSkill>, std::shared_ptr<T>> Make(const char* type, const Json& changes,
                                                                               IBattleHelper& helper, int level = 1)
    {
        Json row = BattleFixture::Row("battle_tbskill", {{"Type", type},
                                                         {"EffectRange", 5000},
                                                         {"EffectValue", {{"Base", 10000}}},
                                                         {"Duration", 10.0},
                                                         {"EffectBullets", {1}}});
        // A merge patch replaces single values and whole arrays: a test giving Duration 0.5
        // overrides the 10.0 above, and its ExtraParams take the place of the row's list rather
        // than being mixed into it.
        row.merge_patch(changes);
        auto cfg = std::make_shared<Cfg::Battle::CfgSkill>(TestCfg::FromJson<Cfg::Battle::CfgSkill>(row));
        std::shared_ptr<Skill> made = BattleSkillMgr::NewSkillOfType(*cfg);
        EXPECT_NE(made, nullptr) << type;
        made->Player = &m_Input;
        made->Init(&helper, cfg.get(), level, false);
        // Hands the test the concrete type, so it can reach members such as ViewPos. A type name
        // that builds another class gives null and is reported here.
        auto skill = std::dynamic_pointer_cast<T>(made);
        EXPECT_NE(skill, nullptr) << type;
        return {cfg, skill};
    }
};

TEST_F(SkillEmitterTest, BattleSphereShootsTheFirstTargetAtItsRateOneOrTwoSpheres)
{
    for (int effectType : {0, 1})
    {
        BattleUnitMgr& units = Start();
        Unit* first = EnemiesByX(units).front();
        const Vector2 l = units.GetLeader()->Pos();
        SpyHelper spy(units);
        // 20000 / 10000 shots a second: one every 0.5 s, the first 0.5 s into the cast.
        auto [cfg, skill] = Make("Battlesphere", {{"EffectType", effectType}, {"ExtraParams", {30, 60, 20000}}}, spy);
        skill->Invoke();
        // 29 steps are about 0.483 s, just short of the first shot.
        for (int step = 0; step < 29; ++step)
        {
            skill->Update(1.0f / 60.0f);
        }
        EXPECT_TRUE(spy.Shots.empty()) << effectType;
        // Goes on to 75 steps, 1.25 s in all: past the shots at 0.5 s and 1.0 s but before the one
        // at 1.5 s, which makes two volleys.
        for (int step = 29; step < 75; ++step)
        {
            skill->Update(1.0f / 60.0f);
        }
        const std::size_t perShot = effectType == 1 ? 2u : 1u;
        ASSERT_EQ(spy.Shots.size(), 2 * perShot) << effectType;
        EXPECT_EQ(spy.PreCut.size(), 2 * perShot) << effectType;
        for (std::size_t i = 0; i < spy.Shots.size(); ++i)
        {
            // In a pair the second sphere starts 20 further left and 20 lower: at 10 and 40 from
            // the leader instead of 30 and 60.
            const float offset = i % perShot == 1 ? 20.0f : 0.0f;
            EXPECT_EQ(spy.Shots[i].Target, first) << effectType;
            EXPECT_EQ(spy.Shots[i].Start.x, l.x + 30.0f - offset) << effectType;
            EXPECT_EQ(spy.Shots[i].Start.y, l.y + 60.0f - offset) << effectType;
            EXPECT_EQ(spy.Shots[i].Height, 0) << effectType;
            EXPECT_EQ(spy.Shots[i].Damage, BigInteger(-10)) << effectType;
        }
        m_Engine.Singletons().DestroySingleton<BattleMgr>();
    }
}

TEST_F(SkillEmitterTest, BombardierMovesByWholeUnitsAndBombsACornerDrawnAThenB)
{
    BattleUnitMgr& units = Start();
    const float tx = EnemiesByX(units).front()->PosX();
    SpyHelper spy(units);
    // Moves of d x P1 x 0.5 s: 1.5 and 2.5 both round to 2 (halves to even); within 20 units none.
    struct Move
    {
        int speed;
        float from;  // relative to the target point
        float moved;
    };
    // Speed 7 would move 3.5 and round to 4, so its zero comes from standing only 19.5 from the
    // target, not from rounding. The negative move shows that it turns back once it is past the
    // target.
    for (const Move& m : {Move{3, -100.0f, 2.0f}, Move{5, -100.0f, 2.0f}, Move{5, 100.0f, -2.0f},
                          Move{5, -19.0f, 0.0f}, Move{7, 19.5f, 0.0f}})
    {
        auto [cfg, skill] = Make<SkillBombardier>("BatBombardier", {{"ExtraParams", {200, m.speed, 30}}}, spy);
        skill->Invoke();
        EXPECT_EQ(skill->ViewPos.x, tx);
        EXPECT_EQ(skill->ViewPos.y, 200.0f);
        // Invoke puts the bombardier right above the target, where it would not move, so the start
        // is set by hand.
        skill->ViewPos.x = tx + m.from;
        skill->Update(0.5f);
        EXPECT_EQ(skill->ViewPos.x, tx + m.from + m.moved) << m.speed << " " << m.from;
    }
    auto [cfg, skill] = Make<SkillBombardier>("BatBombardier", {{"ExtraParams", {200, 5, 30}}}, spy);
    skill->Invoke();
    // Only the shots of the fires below are of interest.
    spy.Shots.clear();
    const Vector2 at = skill->ViewPos;
    for (const auto& [a, b] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}})
    {
        // Queued integers are handed out in the order they were pushed. The roll has to come
        // first, or it would swallow a, and b would pick the side along x.
        m_Logic.PushInt(9999);  // the critical roll
        m_Logic.PushInt(a);
        m_Logic.PushInt(b);
        skill->Fire();
        ASSERT_FALSE(spy.Shots.empty());
        const SpyHelper::Shot& shot = spy.Shots.back();
        EXPECT_EQ(shot.Target, nullptr);
        EXPECT_EQ(shot.Start.x, at.x);
        EXPECT_EQ(shot.Start.y, at.y);
        EXPECT_EQ(shot.End.x, at.x + (a == 1 ? 30.0f : -30.0f)) << a << b;
        // The end's y is measured from zero and not from the bombardier's height: with b at 1 the
        // bomb ends at 30, not at 230.
        EXPECT_EQ(shot.End.y, b == 1 ? 30.0f : -30.0f) << a << b;
    }
}

TEST_F(SkillEmitterTest, DarkCloudsStrikeOnlyWhoIsUnderThemAndRiseAfterTheCast)
{
    BattleUnitMgr& units = Start();
    Unit* first = EnemiesByX(units).front();
    const Vector2 l = units.GetLeader()->Pos();
    // Keeps the first enemy well outside the cloud's reach of 10 while it hangs over the leader,
    // which the fire without a bullet relies on.
    ASSERT_GT(first->PosX() - l.x, 50.0f);
    SpyHelper spy(units);
    auto [cfg, skill] = Make<SkillDarkClouds>(
        "DarkClouds", {{"Duration", 0.5}, {"EffectFade", 0.0}, {"CoolDown", 100.0}, {"ExtraParams", {300, 20, 10}}},
        spy);
    skill->Invoke();
    EXPECT_EQ(skill->ViewPos.x, l.x);
    EXPECT_EQ(skill->ViewPos.y, 300.0f);
    // Nobody within 10 of the leader: the fire is used up without a bullet.
    skill->Fire();
    EXPECT_TRUE(spy.Shots.empty());
    // 5 off the enemy is within the reach of 10. The bullet still falls at the enemy's own x, not
    // at the cloud's.
    skill->ViewPos.x = first->PosX() + 5.0f;
    skill->Fire();
    ASSERT_EQ(spy.Shots.size(), 1u);
    EXPECT_EQ(spy.Shots[0].Start.x, first->PosX());
    EXPECT_EQ(spy.Shots[0].Start.y, 0.0f);
    EXPECT_EQ(spy.Shots[0].End.x, first->PosX());
    // Drift of 20 x 0.5 = 10: to the right it stops on the target, to the left it is a whole step.
    skill->ViewPos.x = first->PosX() - 15.0f;
    skill->Update(0.5f);
    EXPECT_EQ(skill->ViewPos.x, first->PosX() - 5.0f);
    // 0.1 s of drift is 20 x 0.1 = 2: from 12 left of the target to 10 left, and below from 15
    // right to 13 right.
    skill->ViewPos.x = first->PosX() - 12.0f;
    skill->Update(0.1f);
    EXPECT_EQ(skill->ViewPos.x, first->PosX() - 10.0f);
    skill->ViewPos.x = first->PosX() + 15.0f;
    skill->Update(0.1f);
    EXPECT_EQ(skill->ViewPos.x, first->PosX() + 13.0f);
    // After the cast it rises by P1 a second until 900.
    while (skill->IsRunning())
    {
        skill->Update(0.5f);
    }
    // Read only now, because the loop's last steps may already have lifted the cloud.
    const float y = skill->ViewPos.y;
    skill->Update(1.0f);
    EXPECT_EQ(skill->ViewPos.y, y + 20.0f);
    // 100 steps of 20 would add 2000, far beyond the limit. The rise stops at the first height of
    // 900 or more, and with steps of 20 that is below 920.
    for (int i = 0; i < 100; ++i)
    {
        skill->Update(1.0f);
    }
    EXPECT_GE(skill->ViewPos.y, 900.0f);
    EXPECT_LT(skill->ViewPos.y, 920.0f);
}

TEST_F(SkillEmitterTest, HydraSpitsThreeBulletsAcrossTheRoadOnlyWithATarget)
{
    // A range of 5000 finds a target; a range of 1 finds none, and the fire must then launch
    // nothing.
    for (int range : {5000, 1})
    {
        BattleUnitMgr& units = Start();
        const Vector2 l = units.GetLeader()->Pos();
        SpyHelper spy(units);
        auto [cfg, skill] =
            Make<SkillSummonHydra>("SummonHydra", {{"EffectRange", range}, {"ExtraParams", {-40, 7, 90, 500}}}, spy);
        skill->Invoke();
        // The leader's position is cut to whole units before the offset is added: at x 100.7 the
        // hydra stands at 60.
        EXPECT_EQ(skill->PosX, static_cast<int>(l.x) - 40);
        EXPECT_EQ(skill->PosY, static_cast<int>(l.y) + 7);
        skill->Fire();
        if (range == 1)
        {
            EXPECT_TRUE(spy.Shots.empty());
        }
        else
        {
            ASSERT_EQ(spy.Shots.size(), 3u);
            // The bullets leave 90 above the hydra's foot, the third parameter, and fly 500 ahead,
            // the fourth.
            const Vector2 s{static_cast<float>(skill->PosX), static_cast<float>(skill->PosY + 90)};
            const float lanes[] = {40.0f, 0.0f, -40.0f};  // half the road's 80
            for (std::size_t i = 0; i < 3; ++i)
            {
                EXPECT_EQ(spy.Shots[i].Start.x, s.x);
                EXPECT_EQ(spy.Shots[i].Start.y, s.y);
                EXPECT_EQ(spy.Shots[i].Height, 90);
                EXPECT_EQ(spy.Shots[i].End.x, s.x + 500.0f);
                EXPECT_EQ(spy.Shots[i].End.y, s.y + lanes[i]);
                // The three bullets of one fire carry the same damage.
                EXPECT_EQ(spy.Shots[i].Damage, spy.Shots[0].Damage);
            }
        }
        m_Engine.Singletons().DestroySingleton<BattleMgr>();
    }
}

TEST_F(SkillEmitterTest, ThunderstormHuntsOneBossGrowingUpToItsCapUntilTheBossDies)
{
    struct Case
    {
        bool boss;
        int level;
        int cap;
        std::vector<int> levels;  // after each of three fires
    };
    // The level grows by one a fire up to the cap: 1, then 2, 3, 3. A level already above the cap
    // is brought down to it, 5 to 2. Without a boss nothing is hit and the level stays.
    for (const Case& c : {Case{true, 1, 3, {2, 3, 3}}, Case{true, 5, 2, {2, 2, 2}}, Case{false, 1, 3, {1, 1, 1}}})
    {
        BattleUnitMgr& units = Start();
        Unit* boss = EnemiesByX(units).back();
        // The flag goes to the last enemy in x order, so a skill that simply took the first one
        // would fail the target check.
        boss->IsBoss = c.boss;
        boss->CurHp = 1000;
        SpyHelper spy(units);
        auto [cfg, skill] = Make<SkillThunderstormClouds>("ThunderstormClouds", {{"ExtraParams", {c.cap}}}, spy, c.level);
        EXPECT_EQ(skill->CanAutoInvoke(), c.boss);
        skill->Invoke();
        EXPECT_EQ(skill->Target.get(), c.boss ? boss : nullptr);
        for (int level : c.levels)
        {
            skill->Fire();
            EXPECT_EQ(skill->Level, level) << c.boss << c.level;
        }
        // Each fire hits the boss directly; no bullet is launched.
        EXPECT_EQ(spy.Hits, c.boss ? std::vector<Unit*>(3, boss) : std::vector<Unit*>{});
        EXPECT_TRUE(spy.Shots.empty());
        if (c.boss)
        {
            // Two short steps bring the skill into its effect phase. The effect is set to last 10
            // s, so reaching the fade one step after the boss's death cannot be its normal end.
            skill->Update(1.0f / 60.0f);
            skill->Update(1.0f / 60.0f);
            EXPECT_EQ(skill->DurationType(), 1);
            boss->CurHp = 0;
            skill->Update(1.0f / 60.0f);
            EXPECT_EQ(skill->Target, nullptr);
            EXPECT_EQ(skill->DurationType(), 2);  // the effect ended early; the fade runs
        }
        // De-initialised while the battle it was set up with still exists.
        skill->DeInit();
        m_Engine.Singletons().DestroySingleton<BattleMgr>();
    }
}

TEST_F(SkillEmitterTest, WeaponStrikeIsSizedByRarityAndStrikesOnceAtTheEffectEnd)
{
    struct Case
    {
        int weaponId;  // 0: none equipped
        int range;
    };
    // P0 100, P1 600: common (or none) 100, epic 100 + 500 x 3 / 5, legendary and mythic 100 + 400.
    for (const Case& c : {Case{0, 100}, Case{1, 100}, Case{2, 400}, Case{3, 500}, Case{4, 500}, Case{99, 100}})
    {
        BattleUnitMgr& units = Start();
        // Equipped before the skill is made. Each rarity step adds 500 / 5 = 100 to the base of
        // 100: three steps for epic give 400. The count stops at four, so mythic gets 500 like
        // legendary. Id 99 has no row and is sized as if nothing were equipped.
        BattleMgr::Instance()->Data->UsingWeaponId = c.weaponId;
        auto [cfg, skill] = Make<SkillWeapon>("Weapon", {{"ExtraParams", {100, 600, 0, 0}}}, units);
        EXPECT_EQ(skill->Range(), c.range) << c.weaponId;
        m_Engine.Singletons().DestroySingleton<BattleMgr>();
    }
    // Auto casting looks 300 units ahead at most; the strike reaches the whole range.
    BattleUnitMgr& units = Start();
    const std::vector<Unit*> enemies = EnemiesByX(units);
    const float l = units.GetLeader()->PosX();
    // The cast drops the fraction and the 1 makes up for it: at a distance of 420.6 the reach is
    // 421 and still covers the nearest enemy.
    const int reach = static_cast<int>(enemies.front()->PosX() - l) + 1;
    // With an enemy closer than this, auto casting could see it and the check for no auto cast
    // would mean nothing.
    ASSERT_GT(reach, 300);
    SpyHelper spy(units);
    // Both size parameters are equal, so rarity adds nothing and the range is exactly the reach.
    auto [cfg, skill] =
        Make<SkillWeapon>("Weapon", {{"Duration", 0.1}, {"ExtraParams", {reach, reach, 0, 0}}}, spy);
    EXPECT_FALSE(skill->CanAutoInvoke());
    skill->Invoke();
    // A fire during the effect must hit nobody; the strike belongs to the effect's end.
    skill->Fire();
    EXPECT_TRUE(spy.Hits.empty());
    // Ten frames are about 0.17 s, longer than the Duration of 0.1 s.
    for (int i = 0; i < 10; ++i)
    {
        skill->Update(1.0f / 60.0f);
    }
    EXPECT_FALSE(skill->IsRunning());
    std::size_t inReach = 0;
    for (Unit* enemy : enemies)
    {
        // An enemy exactly at the reach counts as hit.
        inReach += enemy->PosX() - l <= static_cast<float>(reach) ? 1u : 0u;
    }
    EXPECT_EQ(spy.Hits.size(), inReach);
    EXPECT_GE(inReach, 1u);
}

TEST_F(SkillEmitterTest, WithoutALeaderNoEmitterShootsHitsOrDraws)
{
    BattleMgr& battle = MakeBattle();
    battle.EnterCurrentMainStage();
    battle.UnitMgr()->DeleteLeader();
    SpyHelper spy(*battle.UnitMgr());
    for (const char* type :
         {"Battlesphere", "BatBombardier", "DarkClouds", "SummonHydra", "ThunderstormClouds", "Weapon"})
    {
        // One row serves all types: four parameters are as many as any row in the tests above
        // gives, and the Duration of 0.2 s runs out within the 40 steps, so effects that act at
        // their end get their turn too.
        auto [cfg, skill] = Make(type, {{"Duration", 0.2}, {"ExtraParams", {1, 2, 20000, 4}}}, spy);
        // A marker for the draws: a skill that took an integer from the logic stream would use it
        // up, and the last check would not get 4321 back. That check also empties the queue for
        // the next type.
        m_Logic.PushInt(4321);
        skill->Invoke();
        for (int i = 0; i < 40; ++i)
        {
            skill->Update(1.0f / 60.0f);
        }
        skill->Fire();
        EXPECT_TRUE(spy.Shots.empty()) << type;
        EXPECT_TRUE(spy.Hits.empty()) << type;
        EXPECT_EQ(m_Logic.Range(0, 10000), 4321) << type;
    }
}

}  // namespace
}  // namespace Ostrand::Battle::Testing
