// Strike skills: where each fire's bullet starts, how high, where it ends, whom it follows and with
// what damage, with a first target in range and without one.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BattleTestFixture.h"
#include "battle/BattleSkillMgr.h"
#include "battle/Skill.h"
#include "config/enums/StatsType.h"

namespace Ostrand::Battle::Testing
{
namespace
{

using Cfg::StatsType;
using Platform::Vector2;

// The unit manager with every bullet noted before it is created.
class SpyHelper final : public IBattleHelper
{
public:
    struct Shot
    {
        Unit* Target = nullptr;  // a targeted bullet's unit; none for an area bullet
        Vector2 Start;
        int Height = 0;
        Vector2 End;
        BigInteger Damage;
    };
    explicit SpyHelper(IBattleHelper& real) : m_Real(real) {}
    std::vector<Shot> Shots;
    std::vector<Unit*> PreCut;

    Unit* GetLeader() override { return m_Real.GetLeader(); }
    BigInteger GetTotalPetAtk() override { return m_Real.GetTotalPetAtk(); }
    int GetScreenPos() override { return m_Real.GetScreenPos(); }
    bool NeedCutScene() override { return m_Real.NeedCutScene(); }
    const std::vector<Unit*>& SearchEnemies(SearchType searchType, Vector2 pos, SearchTargetType targetType, int param1,
                                            int param2) override
    {
        return m_Real.SearchEnemies(searchType, pos, targetType, param1, param2);
    }
    const std::vector<Unit*>& GetAllEnemies() override { return m_Real.GetAllEnemies(); }
    DamageRoll GetDamage(Unit* attacker, Unit* sufferer, const BigInteger& damage) override
    {
        return m_Real.GetDamage(attacker, sufferer, damage);
    }
    Bullet* CreateBullet(Unit* releaser, const Cfg::Battle::CfgBullet* cfgBullet, Vector2 start, int startHeight,
                         Unit* target, const BigInteger& damage, bool isCrit, float scale) override
    {
        Shots.push_back({target, start, startHeight, target->Pos(), damage});
        return m_Real.CreateBullet(releaser, cfgBullet, start, startHeight, target, damage, isCrit, scale);
    }
    Bullet* CreateBullet(Unit* releaser, const Cfg::Battle::CfgBullet* cfgBullet, Vector2 start, int startHeight,
                         Vector2 endPos, const BigInteger& damage, bool isCrit, SearchTargetType targetType,
                         float scale) override
    {
        EXPECT_EQ(targetType, SearchTargetType::AllEnemy);
        Shots.push_back({nullptr, start, startHeight, endPos, damage});
        return m_Real.CreateBullet(releaser, cfgBullet, start, startHeight, endPos, damage, isCrit, targetType, scale);
    }
    void DestroyBullet(Bullet* bullet) override { m_Real.DestroyBullet(bullet); }
    void CreateEffect(const std::string& path, Vector2 pos, int dir, float scale, std::function<void()> onOver) override
    {
        m_Real.CreateEffect(path, pos, dir, scale, std::move(onOver));
    }
    void DoUnitDeltaHp(Unit* attacker, Unit* sufferer, const BigInteger& deltaHp, bool isCrit) override
    {
        m_Real.DoUnitDeltaHp(attacker, sufferer, deltaHp, isCrit);
    }
    void DoUnitDeltaPreHp(Unit* unit, const BigInteger& deltaHp) override
    {
        PreCut.push_back(unit);
        m_Real.DoUnitDeltaPreHp(unit, deltaHp);
    }
    Platform::Random& LogicRandom() override { return m_Real.LogicRandom(); }
    int CutSceneSpeed() override { return m_Real.CutSceneSpeed(); }

private:
    IBattleHelper& m_Real;
};

BattleFixture::Sources StrikeTables()
{
    BattleFixture::Sources sources = SmallTables();
    sources["battle_tbunitstyle"][0]["Height"] = 141;
    return sources;
}

class SkillStrikeTest : public BattleTest
{
protected:
    SkillStrikeTest() : BattleTest(StrikeTables())
    {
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
        Expect shot;
        bool preCut;
    };
    const float p0 = 40.0f;
    const int p1 = 300;
    auto area = [](Vector2 at, int height) { return SpyHelper::Shot{nullptr, at, height, at, -20}; };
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
             SpyHelper::Shot shot = area(at(l, t, r), 40);
             shot.Target = t;
             return shot;
         },
         false},
        {"DetonativeSlime",
         [&](Vector2 l, Unit* t, float r)
         {
             const float x = at(l, t, r).x;
             return SpyHelper::Shot{nullptr, {x - p0, 0.0f}, p1, {x, 0.0f}, -20};
         },
         false},
        {"EggThrow",
         [&](Vector2 l, Unit* t, float r)
         {
             const Vector2 start{l.x, l.y + 1.0f};
             return SpyHelper::Shot{t, start, 70, t != nullptr ? t->Pos() : Vector2{l.x + r, l.y + 1.0f}, -20};
         },
         true},
    };
    for (const Case& c : cases)
    {
        for (int range : {5000, 10})
        {
            const std::string name = std::string(c.type) + (range == 10 ? " without a target" : " with a target");
            BattleMgr& battle = MakeBattle();
            battle.EnterCurrentMainStage();
            Frames(battle, 1);
            BattleUnitMgr& units = *battle.UnitMgr();
            Unit* first = nullptr;
            for (const auto& enemy : units.CurEnemies)
            {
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
            std::unique_ptr<Skill> skill = BattleSkillMgr::NewSkillOfType(cfg);
            ASSERT_NE(skill, nullptr) << name;
            SpyHelper spy(units);
            skill->Player = &m_Input;
            skill->Init(&spy, &cfg, 1, false);
            skill->Fire();
            ASSERT_EQ(spy.Shots.size(), 1u) << name;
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
            EXPECT_EQ(spy.PreCut.size(), c.preCut && range != 10 ? 1u : 0u) << name;
            m_Engine.Singletons().DestroySingleton<BattleMgr>();
        }
    }
}

TEST_F(SkillStrikeTest, WithoutALeaderNoClassFiresOrDraws)
{
    BattleMgr& battle = MakeBattle();
    battle.EnterCurrentMainStage();
    battle.UnitMgr()->DeleteLeader();
    SpyHelper spy(*battle.UnitMgr());
    for (const char* type : {"SlimyPress", "Reaper", "DetonativeSlime", "EggThrow"})
    {
        const auto cfg = TestCfg::FromJson<Cfg::Battle::CfgSkill>(BattleFixture::Row(
            "battle_tbskill", {{"Type", type}, {"EffectRange", 5000}, {"EffectBullets", {1}}, {"ExtraParams", {1, 2}}}));
        std::unique_ptr<Skill> skill = BattleSkillMgr::NewSkillOfType(cfg);
        ASSERT_NE(skill, nullptr) << type;
        skill->Player = &m_Input;
        skill->Init(&spy, &cfg, 1, false);
        m_Logic.PushInt(4321);
        skill->Fire();
        EXPECT_TRUE(spy.Shots.empty()) << type;
        EXPECT_EQ(m_Logic.Range(0, 10000), 4321) << type;
    }
}

}  // namespace
}  // namespace Ostrand::Battle::Testing
