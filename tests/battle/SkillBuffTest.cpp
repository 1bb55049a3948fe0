// Rage: the leader's attack speed from the cast to the end of the effect time.

#include <gtest/gtest.h>

#include <memory>

#include "BattleTestFixture.h"
#include "battle/BattleSkillMgr.h"
#include "battle/Skill.h"
#include "battle/SkillBuff.h"
#include "config/enums/StatsType.h"

namespace Ostrand::Battle::Testing
{
namespace
{

using Cfg::StatsType;

// Casts skills that change the leader's stats or step in when health changes go through
// DoUnitDeltaHp, then reads the outcome back from the units. The tests drive the phases by hand
// with Invoke, Fire, Update and DurationOver. Those that need an attacker run one frame after
// entering the stage before they take the first enemy. Init gets the skill row by address, so each
// row is kept alive beside its skill.
class SkillBuffTest : public BattleTest
{
protected:
    SkillBuffTest() { m_Input.Stats[StatsType::SkillTime] = 10000; }
};

TEST_F(SkillBuffTest, RageRaisesAttackSpeedThroughDelayAndEffectAndTakesBackTheValueOfItsEnd)
{
    struct Case
    {
        const char* name;
        // Written to ExtraEffectValue while the effect runs. The end takes back the value as it is
        // then: 5000 was added, 5000 + 1000 is removed, and -1000 stays with the leader.
        std::int64_t changeDuringEffect;
        int leftWithTheLeader;
    };
    for (const Case& c : {Case{"plain", 0, 0}, Case{"value raised meanwhile", 1000, -1000}})
    {
        BattleMgr& battle = MakeBattle();
        battle.EnterCurrentMainStage();
        Unit& leader = *battle.UnitMgr()->GetLeader();
        const auto cfg = TestCfg::FromJson<Cfg::Battle::CfgSkill>(
            BattleFixture::Row("battle_tbskill", {{"Type", "Rage"},
                                                  {"EffectValue", {{"Base", 5000}}},
                                                  {"EffectDelay", 0.1},
                                                  {"Duration", 1},
                                                  {"EffectFade", 0.5}}));
        std::shared_ptr<Skill> rage = BattleSkillMgr::NewSkillOfType(cfg);
        ASSERT_NE(rage, nullptr);
        rage->Player = &m_Input;
        rage->Init(battle.UnitMgr(), &cfg, 1, false);
        rage->Invoke();
        // The bonus is there before the first Update, while the 0.1 s delay has yet to pass.
        EXPECT_EQ(leader.GetStatsDeltaValue(StatsType::ASPD), BigInteger(5000)) << c.name;
        // The phase is 1 during the effect and 2 in the fade, so the loop stops at the first frame
        // after the effect's end.
        while (rage->DurationType() != 2)
        {
            rage->Update(1.0f / 60);
            if (rage->DurationType() == 1)
            {
                EXPECT_EQ(leader.GetStatsDeltaValue(StatsType::ASPD), BigInteger(5000)) << c.name;
                // Set again on each effect frame. The check above still finds 5000 on the
                // following frames, so a raised value is not added to the leader while the effect
                // runs.
                rage->ExtraEffectValue = c.changeDuringEffect;
            }
        }
        EXPECT_EQ(leader.GetStatsDeltaValue(StatsType::ASPD), BigInteger(c.leftWithTheLeader)) << c.name;
        // Losing the bonus does not end the skill: it still counts as started during the fade.
        EXPECT_EQ(rage->IsStarted(), true) << c.name;
        m_Engine.Singletons().DestroySingleton<BattleMgr>();
    }
}

TEST_F(SkillBuffTest, TheShieldAbsorbsHitsAndTheBreakingHitWholeAndLosesItsRestAtTheEnd)
{
    BattleMgr& battle = MakeBattle();
    battle.EnterCurrentMainStage();
    Frames(battle, 1);
    BattleUnitMgr& units = *battle.UnitMgr();
    Unit& leader = *units.GetLeader();
    Unit& enemy = *units.CurEnemies.front();
    const auto cfg = TestCfg::FromJson<Cfg::Battle::CfgSkill>(
        BattleFixture::Row("battle_tbskill", {{"Type", "Shield"},
                                              {"EffectValue", {{"Base", 1000}}},
                                              {"EffectDelay", 0},
                                              {"Duration", 10},
                                              {"EffectFade", 0},
                                              {"ExtraParams", {0, 8000, 5000}}}));
    std::shared_ptr<Skill> made = BattleSkillMgr::NewSkillOfType(cfg);
    // Gives access to the shield's own members; made keeps the ownership.
    auto* shield = dynamic_cast<SkillShield*>(made.get());
    ASSERT_NE(shield, nullptr);
    shield->Player = &m_Input;
    shield->Init(&units, &cfg, 1, false);
    // No armor in the battle: sized as rarity 1.
    EXPECT_EQ(shield->Scale, 0.8f);
    shield->Invoke();
    shield->Fire();
    ASSERT_EQ(shield->AddValue(), BigInteger(100));  // 10 % of the leader's HP 1000
    const BigInteger hp = leader.CurHp;
    struct Hit
    {
        int damage;
        int shieldLeft;
    };
    // The second hit is larger than what is left: 500 against 70. The remaining 430 must not reach
    // the leader's health, so CurHp stays the same for both hits.
    for (const Hit& hit : {Hit{30, 70}, Hit{500, 0}})
    {
        units.DoUnitDeltaHp(&enemy, &leader, BigInteger(-hit.damage), false);
        EXPECT_EQ(leader.CurHp, hp) << hit.damage;
        EXPECT_EQ(shield->AddValue(), BigInteger(hit.shieldLeft)) << hit.damage;
        EXPECT_EQ(leader.ExtraHp, BigInteger(hit.shieldLeft)) << hit.damage;
    }
    // Broken: the next fire raises a new one; a fire while it stands adds nothing.
    shield->Fire();
    // Fired with the new shield standing, so the extra health has to read 100 and not 200.
    shield->Fire();
    EXPECT_EQ(leader.ExtraHp, BigInteger(100));
    // Leaves 40 of the shield, so that the end has a rest to remove. That rest is dropped and not
    // turned into health.
    units.DoUnitDeltaHp(&enemy, &leader, BigInteger(-60), false);
    shield->DurationOver();
    EXPECT_EQ(leader.ExtraHp, BigInteger(0));
    EXPECT_EQ(leader.CurHp, hp);
}

TEST_F(SkillBuffTest, TheBlockCounterTurnsLeaderHitsIntoOneHpAndCountersUntilDeInitialised)
{
    struct Case
    {
        const char* name;
        int chance;
        bool deInit;
        bool blocks;
    };
    for (const Case& c : {Case{"sure block", 10000, false, true}, Case{"no chance", 0, false, false},
                          Case{"de-initialised", 10000, true, false}})
    {
        // The fixture's constructor sets only SkillTime; the counter's expected damage of 10 is
        // worked out with this stat at 10000.
        m_Input.Stats[StatsType::SD] = 10000;
        BattleMgr& battle = MakeBattle();
        battle.EnterCurrentMainStage();
        Frames(battle, 1);
        BattleUnitMgr& units = *battle.UnitMgr();
        Unit& leader = *units.GetLeader();
        Unit& enemy = *units.CurEnemies.front();
        const auto cfg = TestCfg::FromJson<Cfg::Battle::CfgSkill>(
            BattleFixture::Row("battle_tbskill", {{"Type", "BlockCounter"},
                                                  {"EffectValue", {{"Base", 10000}}},
                                                  {"EffectBullets", {1}},
                                                  {"ExtraParams", {c.chance}}}));
        std::shared_ptr<Skill> counter = BattleSkillMgr::NewSkillOfType(cfg);
        ASSERT_NE(counter, nullptr);
        counter->Player = &m_Input;
        counter->Init(&units, &cfg, 1, false);
        if (c.deInit)
        {
            // The skill object lives on after this, so the full 50 damage below shows that DeInit
            // itself stops the blocking, not the destruction of the skill.
            counter->DeInit();
        }
        const BigInteger leaderHp = leader.CurHp;
        const BigInteger enemyHp = enemy.CurHp;
        // A negative delta is damage; the first unit deals it and the second takes it.
        units.DoUnitDeltaHp(&enemy, &leader, BigInteger(-50), false);
        EXPECT_EQ(leaderHp - leader.CurHp, BigInteger(c.blocks ? 1 : 50)) << c.name;
        // The counter travels as a bullet, so the enemy's health is compared only after the
        // bullets have landed.
        LandBullets(units);
        // The counter: the leader's ATK 10 at 100 %, flown to the attacker.
        EXPECT_EQ(enemyHp - enemy.CurHp, BigInteger(c.blocks ? 10 : 0)) << c.name;
        // Hits on others are never blocked.
        const BigInteger before = enemy.CurHp;
        // Attacker and target swapped. With the sure block still active, a blocked hit would cost
        // 1 instead of 5. The health is read afresh because the counter may already have taken 10.
        units.DoUnitDeltaHp(&leader, &enemy, BigInteger(-5), false);
        EXPECT_EQ(before - enemy.CurHp, BigInteger(5)) << c.name;
        m_Engine.Singletons().DestroySingleton<BattleMgr>();
    }
}

TEST_F(SkillBuffTest, ShieldAndBlockCounterHearAHitLastRegisteredFirst)
{
    BattleMgr& battle = MakeBattle();
    battle.EnterCurrentMainStage();
    Frames(battle, 1);
    BattleUnitMgr& units = *battle.UnitMgr();
    Unit& leader = *units.GetLeader();
    Unit& enemy = *units.CurEnemies.front();
    auto make = [this, &units](const Json& row)
    {
        // Shared, because the skill was given the row's address and a local row would be gone once
        // the lambda returns.
        auto cfg = std::make_shared<Cfg::Battle::CfgSkill>(TestCfg::FromJson<Cfg::Battle::CfgSkill>(row));
        std::shared_ptr<Skill> skill = BattleSkillMgr::NewSkillOfType(*cfg);
        skill->Player = &m_Input;
        skill->Init(&units, cfg.get(), 1, false);
        return std::make_pair(cfg, skill);
    };
    // The counter must be made before the shield is cast, as the numbers at the end depend on this
    // order.
    auto [counterCfg, counter] = make(BattleFixture::Row(
        "battle_tbskill", {{"Type", "BlockCounter"}, {"EffectBullets", {1}}, {"ExtraParams", {10000}}}));
    auto [shieldCfg, shieldSkill] = make(BattleFixture::Row(
        "battle_tbskill",
        {{"Type", "Shield"}, {"EffectValue", {{"Base", 1000}}}, {"Duration", 10}, {"ExtraParams", {0, 10000, 0}}}));
    auto* shield = dynamic_cast<SkillShield*>(shieldSkill.get());
    shield->Invoke();
    shield->Fire();
    const BigInteger hp = leader.CurHp;
    units.DoUnitDeltaHp(&enemy, &leader, BigInteger(-50), false);
    // The shield (cast after the counter was made) hears the whole hit; then the counter makes it 1.
    EXPECT_EQ(shield->AddValue(), BigInteger(50));
    // The shield's own count falls by the whole hit, 100 - 50, but the leader's extra health pays
    // only the blocked hit, 100 - 1. In the other order the shield would hear 1 and its count
    // would read 99.
    EXPECT_EQ(leader.ExtraHp, BigInteger(99));
    EXPECT_EQ(leader.CurHp, hp);
}

}  // namespace
}  // namespace Ostrand::Battle::Testing
