// Area skills that hit at once: the blizzard (the whole wave once one enemy is in range) and the
// explosion (every enemy in range).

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

// Fires area skills at a live wave and reads from the enemies' health who was hit. Each case
// brings up its own battle, measures how far the two nearest enemies stand from the leader, builds
// a skill row whose range is placed against those distances, fires once by hand and then destroys
// the battle, so that no damage carries over to the next case.
class SkillAreaTest : public BattleTest
{
protected:
    SkillAreaTest() { m_Input.Stats[StatsType::SD] = 10000; }
};

TEST_F(SkillAreaTest, BlizzardAndExplosionHitWhomTheirRangeSays)
{
    struct Case
    {
        const char* type;
        bool nearestOnlyInRange;  // the range reaches only the nearest enemy
        int hit;                  // -1: the whole wave
    };
    for (const Case& c : {Case{"Blizzard", true, -1}, Case{"Blizzard", false, 0}, Case{"Explosion", true, 1},
                          Case{"Explosion", false, 0}})
    {
        const std::string name = std::string(c.type) + (c.nearestOnlyInRange ? " one in range" : " none in range");
        BattleMgr& battle = MakeBattle();
        battle.EnterCurrentMainStage();
        Frames(battle, 1);
        BattleUnitMgr& units = *battle.UnitMgr();
        const float leaderX = units.GetLeader()->PosX();
        float nearest = 1e9f;
        float second = 1e9f;
        for (const auto& enemy : units.CurEnemies)
        {
            const float d = enemy->PosX() - leaderX;
            if (d < nearest)
            {
                second = nearest;
                nearest = d;
            }
            else if (d < second)
            {
                second = d;
            }
        }
        // Two enemies level at the smallest distance would make these equal, and no range could
        // then reach exactly one of them.
        ASSERT_LT(nearest, second) << name;
        // Midway between the two, or 5 short of the nearest: distances of 400 and 460 give ranges
        // of 430 and 395.
        const int range = c.nearestOnlyInRange ? static_cast<int>((nearest + second) / 2) : static_cast<int>(nearest) - 5;
        const auto cfg = TestCfg::FromJson<Cfg::Battle::CfgSkill>(BattleFixture::Row(
            "battle_tbskill", {{"Type", c.type}, {"EffectRange", range}, {"EffectValue", {{"Base", 10000}}}}));
        std::shared_ptr<Skill> skill = BattleSkillMgr::NewSkillOfType(cfg);
        ASSERT_NE(skill, nullptr) << name;
        skill->Player = &m_Input;
        skill->Init(&units, &cfg, 1, false);
        // Counted before the shot, so the expected number does not depend on what the hits do to
        // the list.
        const std::size_t wave = units.CurEnemies.size();
        skill->Fire();
        std::size_t damaged = 0;
        for (const auto& enemy : units.CurEnemies)
        {
            // Counts exactly one hit: an enemy struck twice would stand at 10 and be left out.
            damaged += enemy->CurHp == 20 ? 1u : 0u;  // HP 30 less the leader's ATK 10
        }
        EXPECT_EQ(damaged, c.hit < 0 ? wave : static_cast<std::size_t>(c.hit)) << name;
        m_Engine.Singletons().DestroySingleton<BattleMgr>();
    }
}

}  // namespace
}  // namespace Ostrand::Battle::Testing
