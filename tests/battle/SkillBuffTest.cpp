// Rage: the leader's attack speed from the cast to the end of the effect time.

#include <gtest/gtest.h>

#include <memory>

#include "BattleTestFixture.h"
#include "battle/BattleSkillMgr.h"
#include "battle/Skill.h"
#include "config/enums/StatsType.h"

namespace Ostrand::Battle::Testing
{
namespace
{

using Cfg::StatsType;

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
        std::unique_ptr<Skill> rage = BattleSkillMgr::NewSkillOfType(cfg);
        ASSERT_NE(rage, nullptr);
        rage->Player = &m_Input;
        rage->Init(battle.UnitMgr(), &cfg, 1, false);
        rage->Invoke();
        EXPECT_EQ(leader.GetStatsDeltaValue(StatsType::ASPD), BigInteger(5000)) << c.name;
        while (rage->DurationType() != 2)
        {
            rage->Update(1.0f / 60);
            if (rage->DurationType() == 1)
            {
                EXPECT_EQ(leader.GetStatsDeltaValue(StatsType::ASPD), BigInteger(5000)) << c.name;
                rage->ExtraEffectValue = c.changeDuringEffect;
            }
        }
        EXPECT_EQ(leader.GetStatsDeltaValue(StatsType::ASPD), BigInteger(c.leftWithTheLeader)) << c.name;
        EXPECT_EQ(rage->IsStarted(), true) << c.name;
        m_Engine.Singletons().DestroySingleton<BattleMgr>();
    }
}

}  // namespace
}  // namespace Ostrand::Battle::Testing
