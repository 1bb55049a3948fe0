// Coin swarms: how a coin is released and what it draws, the states it switches through, the hits,
// the cap on coins alive and the count kept across de-initialisations.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BattleTestFixture.h"
#include "SkillSpyHelper.h"
#include "battle/BattleSkillMgr.h"
#include "battle/SkillCoin.h"
#include "config/enums/StatsType.h"
#include "core/events/BattleEvents.h"

namespace Ostrand::Battle::Testing
{
namespace
{

using Cfg::StatsType;

BattleFixture::Sources CoinTables()
{
    BattleFixture::Sources sources = SmallTables();
    sources["battle_tbunitstyle"][1]["Height"] = 100;
    sources["battle_tbskill"] = {BattleFixture::Row("battle_tbskill", {{"Id", 5},
                                                                       {"Type", "MagicCoin"},
                                                                       {"EffectRange", 1},
                                                                       {"Duration", 100.0},
                                                                       {"EffectSpeed", 10.0},
                                                                       {"ExtraParams", {10, 50, 30, 40, 300, 900}}})};
    return sources;
}

class SkillCoinTest : public BattleTest
{
protected:
    SkillCoinTest() : BattleTest(CoinTables())
    {
        m_Input.Stats[StatsType::SD] = 10000;
        m_Input.Stats[StatsType::CG] = 0;
        m_Input.Stats[StatsType::SkillTime] = 10000;
        SkillMagicCoin::ResetTotalCount();
    }
    ~SkillCoinTest() override { SkillMagicCoin::ResetTotalCount(); }

    BattleUnitMgr& Start()
    {
        BattleMgr& battle = MakeBattle();
        battle.EnterCurrentMainStage();
        Frames(battle, 1);
        return *battle.UnitMgr();
    }

    // P0/P1 release offset, P2/P3 circling offset (P3 also the first heading), P4/P5 speeds.
    std::pair<std::shared_ptr<Cfg::Battle::CfgSkill>, std::shared_ptr<SkillMagicCoin>> Make(
        const char* type, int range, IBattleHelper& helper, int effectValue = 10000)
    {
        const Json row = BattleFixture::Row("battle_tbskill", {{"Type", type},
                                                               {"EffectRange", range},
                                                               {"EffectValue", {{"Base", effectValue}}},
                                                               {"Duration", 100.0},
                                                               {"CoolDown", 0.5},
                                                               {"ExtraParams", {10, 50, 30, 40, 300, 900}}});
        auto cfg = std::make_shared<Cfg::Battle::CfgSkill>(TestCfg::FromJson<Cfg::Battle::CfgSkill>(row));
        std::shared_ptr<Skill> made = BattleSkillMgr::NewSkillOfType(*cfg);
        made->Player = &m_Input;
        made->Init(&helper, cfg.get(), 1, false);
        auto skill = std::dynamic_pointer_cast<SkillMagicCoin>(made);
        EXPECT_NE(skill, nullptr) << type;
        return {cfg, skill};
    }
};

TEST_F(SkillCoinTest, ACoinIsReleasedBesideTheLeaderAndSwitchesToFollowingForTheRun)
{
    for (const char* type : {"MagicCoin", "SummonEvilSpirit"})
    {
        BattleUnitMgr& units = Start();
        const Vector2 l = units.GetLeader()->Pos();
        SpyHelper spy(units);
        auto [cfg, skill] = Make(type, 1, spy);  // nobody in range: the coin still flies
        skill->Invoke();
        LeaderCutSceneSwitchEvent::SendEventMessage(false);
        ASSERT_FALSE(skill->IsCuttingScene());
        // Heading x, then the gap; the turn rate is drawn first of the ints.
        m_Logic.PushFloat(-4.5f);
        m_Logic.PushFloat(0.25f);
        m_Logic.PushInt(450);
        m_Logic.PushInt(77);  // left for the check below
        skill->Fire();
        ASSERT_EQ(skill->MagicBullets.size(), 1u) << type;
        EXPECT_EQ(SkillMagicCoin::TotalCount, 1);
        const MagicBullet& coin = *skill->MagicBullets[0];
        EXPECT_EQ(coin.Position.x, l.x + 10.0f) << type;
        EXPECT_EQ(coin.Position.y, l.y + 50.0f) << type;
        EXPECT_EQ(coin.Direction.x, -4.5f) << type;
        EXPECT_EQ(coin.Direction.y, 40.0f) << type;
        EXPECT_EQ(coin.curState, MagicBulletState::Normal);
        EXPECT_EQ(coin.Speed, 300.0f);
        EXPECT_EQ(coin.RotateSpeed, 450.0f);
        EXPECT_EQ(coin.GapTime, 0.25f);
        EXPECT_EQ(m_Logic.Range(0, 1000), 77);

        // The run: the run speed plus 100-199, a turn of 500 from Normal (its draw unused), the
        // second gap draw.
        m_Logic.PushInt(150);
        m_Logic.PushInt(600);
        m_Logic.PushFloat(0.3f);
        m_Logic.PushFloat(0.7f);
        LeaderCutSceneSwitchEvent::SendEventMessage(true);
        EXPECT_TRUE(skill->IsCuttingScene());
        EXPECT_EQ(coin.curState, MagicBulletState::Following);
        EXPECT_EQ(coin.RotateSpeed, 500.0f);
        EXPECT_EQ(coin.Speed, static_cast<float>(Cfg::Global::TbCommon::Instance()->Data().CutSceneSpeed + 150));
        EXPECT_EQ(coin.GapTime, 0.7f);
        // A coin released during the run starts Following.
        skill->Fire();
        EXPECT_EQ(skill->MagicBullets.back()->curState, MagicBulletState::Following);
        skill->DeInit();
        EXPECT_EQ(SkillMagicCoin::TotalCount, 0);
        m_Engine.Singletons().DestroySingleton<BattleMgr>();
    }
}

TEST_F(SkillCoinTest, CoinsLockPreDeductDiveAndHitOnceEach)
{
    BattleUnitMgr& units = Start();
    const std::vector<Unit*> enemies = EnemiesByX(units);
    ASSERT_GE(enemies.size(), 2u);
    SpyHelper spy(units);
    // 15 a coin: two coins doom the first enemy's 30 HP, so the third locks onto the next one.
    auto [cfg, skill] = Make("MagicCoin", 5000, spy, 15000);
    skill->Invoke();
    for (int i = 0; i < 3; ++i)
    {
        skill->Fire();
    }
    for (int step = 0; step < 1200 && !skill->MagicBullets.empty(); ++step)
    {
        skill->Update(1.0f / 60.0f);
    }
    EXPECT_TRUE(skill->MagicBullets.empty());
    EXPECT_EQ(SkillMagicCoin::TotalCount, 0);
    auto count = [](const std::vector<Unit*>& list, Unit* unit) { return std::count(list.begin(), list.end(), unit); };
    // Three coins by hand and the effect's one timed fire: two on each enemy.
    ASSERT_EQ(spy.PreCut.size(), 4u);
    EXPECT_EQ(count(spy.PreCut, enemies[0]), 2);
    EXPECT_EQ(count(spy.PreCut, enemies[1]), 2);
    ASSERT_EQ(spy.Hits.size(), 4u);
    EXPECT_EQ(count(spy.Hits, enemies[0]), 2);
    EXPECT_EQ(count(spy.Hits, enemies[1]), 2);
}

TEST_F(SkillCoinTest, PastFiftyCoinsTheSteppingSkillDropsAllOfItsOwnWithoutDamage)
{
    BattleUnitMgr& units = Start();
    SpyHelper spy(units);
    auto [cfgA, a] = Make("MagicCoin", 1, spy);
    auto [cfgB, b] = Make("SummonEvilSpirit", 1, spy);
    a->Invoke();
    b->Invoke();
    for (int i = 0; i < 45; ++i)
    {
        a->Fire();
    }
    for (int i = 0; i < 5; ++i)
    {
        b->Fire();
    }
    b->Update(1.0f / 60.0f);
    EXPECT_EQ(SkillMagicCoin::TotalCount, 50);  // 50 is allowed
    EXPECT_EQ(b->MagicBullets.size(), 5u);
    b->Fire();
    b->Update(1.0f / 60.0f);
    EXPECT_TRUE(b->MagicBullets.empty());
    EXPECT_EQ(a->MagicBullets.size(), 45u);
    EXPECT_EQ(SkillMagicCoin::TotalCount, 45);
    EXPECT_TRUE(spy.Hits.empty());
    // De-initialising twice (the slot and the running list) counts the coins off once.
    a->DeInit();
    a->DeInit();
    EXPECT_EQ(SkillMagicCoin::TotalCount, 0);
}

TEST_F(SkillCoinTest, TheSkillStaysStartedPastItsCoolDownWhileCoinsFly)
{
    BattleUnitMgr& units = Start();
    SpyHelper spy(units);
    auto [cfg, skill] = Make("MagicCoin", 1, spy);
    skill->Invoke();
    skill->Fire();
    skill->EffectFadeOver();
    skill->CdOver();
    EXPECT_TRUE(skill->IsStarted());
    skill->FireEffectOver(skill->MagicBullets.front().get());
    EXPECT_EQ(SkillMagicCoin::TotalCount, 0);
    skill->CdOver();
    EXPECT_FALSE(skill->IsStarted());
}

TEST_F(SkillCoinTest, ABattleStartCountsOnlyTheCoinsAliveThen)
{
    // A coin skill slotted and casting sits in its slot and in the running list; clearing the battle
    // counts its flying coins off once.
    for (int round = 0; round < 3; ++round)
    {
        EXPECT_EQ(SkillMagicCoin::TotalCount, 0) << round;
        BattleMgr& battle = MakeBattle();
        battle.EnterCurrentMainStage();
        Frames(battle, 1);
        battle.Skills().SetSkill(0, 5, false);
        battle.Skills().InvokeSkillByIndex(0);
        Frames(battle, 30);
        auto* coins = dynamic_cast<SkillMagicCoin*>(battle.Skills().UsingSkills[0].get());
        ASSERT_NE(coins, nullptr);
        EXPECT_GE(coins->MagicBullets.size(), 2u) << round;
        EXPECT_EQ(SkillMagicCoin::TotalCount, static_cast<int>(coins->MagicBullets.size())) << round;
        m_Engine.Singletons().DestroySingleton<BattleMgr>();
    }
    EXPECT_EQ(SkillMagicCoin::TotalCount, 0);
}

}  // namespace
}  // namespace Ostrand::Battle::Testing
