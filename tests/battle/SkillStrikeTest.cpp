// Strike skills: where each fire's bullet starts, how high, where it ends, whom it follows and with
// what damage, with a first target in range and without one.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BattleTestFixture.h"
#include "SkillSpyHelper.h"
#include "battle/BattleSkillMgr.h"
#include "battle/Skill.h"
#include "config/enums/StatsType.h"

namespace Ostrand::Battle::Testing
{
namespace
{

using Cfg::StatsType;
using Platform::Vector2;

BattleFixture::Sources StrikeTables()
{
    BattleFixture::Sources sources = SmallTables();
    // Goes with the start height of 70 expected for EggThrow: half of 141, with the fraction
    // dropped. The two numbers have to change together.
    sources["battle_tbunitstyle"][0]["Height"] = 141;
    // Rows 2 and 3 differ in their hit range, 80 and 30, so the meteor swarm test can see the lane
    // depend on the row in turn.
    sources["battle_tbbullet"].push_back(BattleFixture::Row("battle_tbbullet", {{"Id", 2}, {"HitRange", 80}}));
    sources["battle_tbbullet"].push_back(BattleFixture::Row("battle_tbbullet", {{"Id", 3}, {"HitRange", 30}}));
    return sources;
}

class SkillStrikeTest : public BattleTest
{
protected:
    SkillStrikeTest() : BattleTest(StrikeTables())
    {
        // Both stats are pinned so that the damage in the expectations, such as -20, comes out as
        // written.
        m_Input.Stats[StatsType::SD] = 10000;
        m_Input.Stats[StatsType::CG] = 0;
    }
};

TEST_F(SkillStrikeTest, EachClassAimsItsBulletAtTheFirstTargetOrTheSpotAhead)
{
    using Expect = std::function<SpyHelper::Shot(Vector2 l, Unit* t, float r)>;
    struct Case
    {
        const char* type;
        // Works out the expected shot from the leader's position, the first target (null when none
        // is in range) and the range, since positions are known only once a battle runs.
        Expect shot;
        bool preCut;
    };
    // The same two numbers as ExtraParams in the row below; keep them in step.
    const float p0 = 40.0f;
    const int p1 = 300;
    // Start and end are the same point and there is no target, so the bullet works where it
    // appears.
    auto area = [](Vector2 at, int height) { return SpyHelper::Shot{nullptr, at, height, at, -20}; };
    // Without a target the spot lies the full range ahead of the leader but on the line y = 0, not
    // on the leader's own y. A leader at x 100 with range 10 gives {110, 0}.
    auto at = [](Vector2 l, Unit* t, float r) { return t != nullptr ? t->Pos() : Vector2{l.x + r, 0.0f}; };
    const std::vector<Case> cases = {
        {"SlimyPress", [&](Vector2 l, Unit* t, float r) { return area(at(l, t, r), 40); }, false},
        {"LightningStrikes", [&](Vector2 l, Unit* t, float r) { return area(at(l, t, r), 0); }, false},
        {"Pyrokinesis", [&](Vector2 l, Unit* t, float r) { return area(at(l, t, r), 0); }, false},
        {"Terrify", [&](Vector2 l, Unit* t, float r) { return area(at(l, t, r), 40); }, false},
        {"LordofHell", [&](Vector2 l, Unit* t, float r) { return area(at(l, t, r), 40); }, false},
        {"MeteorShower", [&](Vector2 l, Unit* t, float r) { return area(at(l, t, r), 40); }, false},
        {"Reaper",
         [&](Vector2 l, Unit* t, float r)
         {
             // Lands like the area skills but also follows the first target. Without one, Target
             // is null and the shot is a plain area shot.
             SpyHelper::Shot shot = area(at(l, t, r), 40);
             shot.Target = t;
             return shot;
         },
         false},
        {"DetonativeSlime",
         [&](Vector2 l, Unit* t, float r)
         {
             // Only the target's x counts: the bullet comes down on y = 0 even if the target
             // stands off that line. It starts 40 to the left at height 300 and so falls at a
             // slant.
             const float x = at(l, t, r).x;
             return SpyHelper::Shot{nullptr, {x - p0, 0.0f}, p1, {x, 0.0f}, -20};
         },
         false},
        {"EggThrow",
         [&](Vector2 l, Unit* t, float r)
         {
             // Thrown from the leader, one unit up in y. The spot without a target keeps that y
             // instead of going to the middle line. This is the one case here that cuts the
             // target's HP in advance.
             const Vector2 start{l.x, l.y + 1.0f};
             return SpyHelper::Shot{t, start, 70, t != nullptr ? t->Pos() : Vector2{l.x + r, l.y + 1.0f}, -20};
         },
         true},
    };
    for (const Case& c : cases)
    {
        // 5000 reaches the first enemy, 10 reaches none, so each class is seen with a target and
        // without.
        for (int range : {5000, 10})
        {
            const std::string name = std::string(c.type) + (range == 10 ? " without a target" : " with a target");
            // A new battle for every run, so that bullets and HP cuts of one class don't change
            // what the next one finds.
            BattleMgr& battle = MakeBattle();
            battle.EnterCurrentMainStage();
            Frames(battle, 1);
            BattleUnitMgr& units = *battle.UnitMgr();
            Unit* first = nullptr;
            for (const auto& enemy : units.CurEnemies)
            {
                // The first target is the enemy with the smallest x. At equal x the earlier one in
                // the list stays.
                if (first == nullptr || enemy->PosX() < first->PosX())
                {
                    first = enemy.get();
                }
            }
            ASSERT_NE(first, nullptr);
            const Json row = BattleFixture::Row("battle_tbskill", {{"Type", c.type},
                                                                   {"EffectRange", range},
                                                                   {"EffectValue", {{"Base", 20000}}},
                                                                   {"EffectBullets", {1}},
                                                                   {"ExtraParams", {40, 300}}});
            const auto cfg = TestCfg::FromJson<Cfg::Battle::CfgSkill>(row);
            std::shared_ptr<Skill> skill = BattleSkillMgr::NewSkillOfType(cfg);
            ASSERT_NE(skill, nullptr) << name;
            SpyHelper spy(units);
            skill->Player = &m_Input;
            skill->Init(&spy, &cfg, 1, false);
            // Fired directly, without Invoke or Update, so delay, speed and duration play no part.
            skill->Fire();
            ASSERT_EQ(spy.Shots.size(), 1u) << name;
            // Worked out after the fire, but with no step in between, so the units still stand
            // where the skill saw them.
            const SpyHelper::Shot want = c.shot(units.GetLeader()->Pos(), range == 10 ? nullptr : first,
                                                static_cast<float>(range));
            const SpyHelper::Shot& got = spy.Shots[0];
            EXPECT_EQ(got.Target, want.Target) << name;
            EXPECT_EQ(got.Start.x, want.Start.x) << name;
            EXPECT_EQ(got.Start.y, want.Start.y) << name;
            EXPECT_EQ(got.Height, want.Height) << name;
            EXPECT_EQ(got.End.x, want.End.x) << name;
            EXPECT_EQ(got.End.y, want.End.y) << name;
            EXPECT_EQ(got.Damage, want.Damage) << name;
            // With no target there is no HP to cut, so EggThrow is expected to leave the list
            // empty at range 10.
            EXPECT_EQ(spy.PreCut.size(), c.preCut && range != 10 ? 1u : 0u) << name;
            m_Engine.Singletons().DestroySingleton<BattleMgr>();
        }
    }
}

TEST_F(SkillStrikeTest, DrawnCycledAndPetStrikesFollowTheirOwnRules)
{
    // Dragon breath and the hell soldiers expect 20 damage from this at a Base of 10000, which is
    // a factor of one.
    m_Input.TotalPetAtk = 20;
    BattleMgr& battle = MakeBattle();
    battle.EnterCurrentMainStage();
    Frames(battle, 1);
    BattleUnitMgr& units = *battle.UnitMgr();
    const std::vector<Unit*> enemies = EnemiesByX(units);
    // The bird strike below picks the enemy at index 2, so there must be three.
    ASSERT_GE(enemies.size(), 3u);
    const Vector2 l = units.GetLeader()->Pos();
    // Returns the row together with the skill, because the skill keeps only a pointer to it.
    // Holding both also lets a test change the row after Init.
    auto make = [this](const char* type, const Json& changes, SpyHelper& spy)
    {
        Json row = BattleFixture::Row("battle_tbskill", {{"Type", type},
                                                         {"EffectRange", 5000},
                                                         {"EffectValue", {{"Base", 10000}}},
                                                         {"EffectBullets", {1}}});
        row.merge_patch(changes);
        auto cfg = std::make_shared<Cfg::Battle::CfgSkill>(TestCfg::FromJson<Cfg::Battle::CfgSkill>(row));
        std::shared_ptr<Skill> skill = BattleSkillMgr::NewSkillOfType(*cfg);
        skill->Player = &m_Input;
        skill->Init(&spy, cfg.get(), 1, false);
        return std::make_pair(cfg, skill);
    };

    // Bird strike: the crit roll, then the target drawn among all in range.
    {
        SpyHelper spy(units);
        auto [cfg, skill] = make("BirdStrike", {{"ExtraParams", {40, 300}}}, spy);
        // Numbers are drawn in the order they were pushed: 9999 goes to the crit roll, 2 picks the
        // third enemy. Pushed the other way round, they would swap roles.
        m_Logic.PushInt(9999);
        m_Logic.PushInt(2);
        skill->Fire();
        ASSERT_EQ(spy.Shots.size(), 1u);
        EXPECT_EQ(spy.Shots[0].Target, enemies[2]);
        EXPECT_EQ(spy.Shots[0].Start.x, enemies[2]->PosX() - 40.0f);
        EXPECT_EQ(spy.Shots[0].Height, 300);
    }
    // Meteor swarm: rows in cycle order from the second, x ahead of the leader, the lane narrowed by
    // the row's hit range (80 = the whole road: the middle line).
    {
        SpyHelper spy(units);
        auto [cfg, skill] = make("MeteorSwarm", {{"EffectRange", 600}, {"EffectBullets", {1, 2, 3}}, {"ExtraParams", {50, 400}}}, spy);
        // Bullet id and lane for each fire. Three bullets and four fires: 2, 3, 1 and then 2
        // again, which shows the cycle wrap.
        const std::vector<std::pair<int, int>> lanes = {{2, 0}, {3, -25}, {1, 34}, {2, 0}};
        for (const auto& [bullet, lane] : lanes)
        {
            // Each fire takes three numbers: the crit roll, the distance ahead of the leader and
            // the lane.
            m_Logic.PushInt(9999);
            m_Logic.PushInt(123);
            m_Logic.PushInt(lane);
            skill->Fire();
            ASSERT_FALSE(spy.Shots.empty());
            const SpyHelper::Shot& shot = spy.Shots.back();
            EXPECT_EQ(shot.BulletId, bullet);
            EXPECT_EQ(shot.End.x, l.x + 123.0f);
            EXPECT_EQ(shot.End.y, static_cast<float>(lane));
            EXPECT_EQ(shot.Start.x, l.x + 123.0f - 50.0f);
            EXPECT_EQ(shot.Height, 400);
        }
    }
    // Dragon breath: every enemy in range once, from its own position, with the pets' attack.
    {
        SpyHelper spy(units);
        auto [cfg, skill] = make("DragonBreath", Json::object(), spy);
        skill->Fire();
        // A single fire makes one bullet for each enemy in range, and the loop expects them from
        // left to right.
        ASSERT_EQ(spy.Shots.size(), enemies.size());
        for (std::size_t i = 0; i < enemies.size(); ++i)
        {
            EXPECT_EQ(spy.Shots[i].Target, enemies[i]);
            EXPECT_EQ(spy.Shots[i].Start.x, enemies[i]->PosX());
            EXPECT_EQ(spy.Shots[i].Damage, BigInteger(-20));
        }
        EXPECT_TRUE(spy.PreCut.empty());
    }
    // Goblin troops: the lane is drawn before the search; they start half a scene width left of the
    // camera less the leader's offset (1080 / 2 and -250 in the fixture).
    {
        SpyHelper spy(units);
        auto [cfg, skill] = make("GoblinTroops", Json::object(), spy);
        // With the camera at 0 this gives -290: half of 1080 to the left, then 250 back because
        // the leader's offset is negative.
        const float x0 = battle.CameraPosX() - 540.0f + 250.0f;
        for (int range : {5000, 1})
        {
            // The skill reads its row through the pointer at each fire, so the new range counts
            // without another Init. 5000 finds a target, 1 doesn't.
            cfg->EffectRange = range;
            m_Logic.PushInt(-40);
            skill->Fire();
            ASSERT_FALSE(spy.Shots.empty());
            const SpyHelper::Shot& shot = spy.Shots.back();
            EXPECT_EQ(shot.Start.x, x0) << range;
            EXPECT_EQ(shot.Start.y, -40.0f) << range;
            if (range == 1)
            {
                EXPECT_EQ(shot.Target, nullptr);
                // With nobody in range the troops still run, two scene widths (2 x 1080) to the
                // right, but without a target and with no damage.
                EXPECT_EQ(shot.End.x, x0 + 2160.0f);
                EXPECT_EQ(shot.Damage, BigInteger(0));
            }
            else
            {
                EXPECT_NE(shot.Target, nullptr);
                EXPECT_EQ(spy.PreCut.size(), 1u);
            }
        }
    }
    // Hell soldiers, on a fresh wave: two soldiers' damage (2 x 20) covers the first enemy's 30 HP, so
    // soldiers 3 and 4 aim at the next one.
    m_Engine.Singletons().DestroySingleton<BattleMgr>();
    // The fires above have already cut enemies' HP in advance, which would change whom the
    // soldiers pick. What was taken from the first battle, such as units and enemies, must not be
    // used from here on.
    BattleMgr& fresh = MakeBattle();
    fresh.EnterCurrentMainStage();
    Frames(fresh, 1);
    BattleUnitMgr& freshUnits = *fresh.UnitMgr();
    {
        const std::vector<Unit*> wave = EnemiesByX(freshUnits);
        const Vector2 l2 = freshUnits.GetLeader()->Pos();
        SpyHelper spy(freshUnits);
        // Read in pairs, one per soldier: x and y from the leader. Four pairs make four soldiers
        // from one fire.
        auto [cfg, skill] = make("HellSoldier", {{"ExtraParams", {10, 1, 20, 2, 30, 3, 40, 4}}}, spy);
        skill->Fire();
        ASSERT_EQ(spy.Shots.size(), 4u);
        // After the first soldier the enemy has 10 of its 30 HP left, after the second none, so
        // the third soldier moves on to the next enemy.
        EXPECT_EQ(spy.PreCut, (std::vector<Unit*>{wave[0], wave[0], wave[1], wave[1]}));
        for (std::size_t i = 0; i < 4; ++i)
        {
            const float offset = static_cast<float>(10 * (i + 1));
            EXPECT_EQ(spy.Shots[i].Start.x, l2.x + offset);
            EXPECT_EQ(spy.Shots[i].Start.y, l2.y + static_cast<float>(i + 1));
            // i / 2 gives 0, 0, 1, 1: two soldiers for each of the first two enemies.
            EXPECT_EQ(spy.Shots[i].End.x, wave[i / 2]->PosX());
            EXPECT_EQ(spy.Shots[i].Damage, BigInteger(-20));
        }
    }
}

TEST_F(SkillStrikeTest, WithoutALeaderNoClassFiresOrDraws)
{
    BattleMgr& battle = MakeBattle();
    battle.EnterCurrentMainStage();
    // Removed after the stage is entered, so that enemies are there and only the leader is
    // missing.
    battle.UnitMgr()->DeleteLeader();
    SpyHelper spy(*battle.UnitMgr());
    for (const char* type : {"SlimyPress", "Reaper", "DetonativeSlime", "EggThrow", "BirdStrike", "MeteorSwarm",
                             "DragonBreath", "HellSoldier", "GoblinTroops"})
    {
        const auto cfg = TestCfg::FromJson<Cfg::Battle::CfgSkill>(BattleFixture::Row(
            "battle_tbskill", {{"Type", type}, {"EffectRange", 5000}, {"EffectBullets", {1}}, {"ExtraParams", {1, 2}}}));
        std::shared_ptr<Skill> skill = BattleSkillMgr::NewSkillOfType(cfg);
        ASSERT_NE(skill, nullptr) << type;
        skill->Player = &m_Input;
        skill->Init(&spy, &cfg, 1, false);
        // A marker that must still be there after the fire. Reading it back below also uses it up,
        // so the next type starts with its own.
        m_Logic.PushInt(4321);
        skill->Fire();
        EXPECT_TRUE(spy.Shots.empty()) << type;
        EXPECT_EQ(m_Logic.Range(0, 10000), 4321) << type;
    }
}

}  // namespace
}  // namespace Ostrand::Battle::Testing
