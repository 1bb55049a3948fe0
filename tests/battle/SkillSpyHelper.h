/*
 * Wraps a real battle helper and keeps a record of what a skill asks of it. A skill that gets the
 * spy in Init makes its calls through it: searches, rolls and queries go straight to the wrapped
 * helper, while bullets, early HP cuts and direct HP changes are first added to one of three lists
 * and then carried out for real. The lists only grow, in call order, so a test that fires several
 * times reads the last entry or starts a new spy. EnemiesByX lists the enemies from left to right,
 * to compare the records with.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "BattleTestFixture.h"
#include "battle/IBattleHelper.h"

namespace Ostrand::Battle::Testing
{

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
        int BulletId = 0;
    };
    // Only a reference is kept, so the real helper has to outlive the spy.
    explicit SpyHelper(IBattleHelper& real) : m_Real(real) {}
    std::vector<Shot> Shots;
    // One entry per call, so a unit cut twice is listed twice and the order shows whom a skill
    // picked when.
    std::vector<Unit*> PreCut;
    std::vector<Unit*> Hits;  // direct HP changes, by sufferer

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
        // End is the target's place at this moment, not where the bullet lands if the target walks
        // on. Whether it is a crit and its scale are passed on but not noted.
        Shots.push_back({target, start, startHeight, target->Pos(), damage, cfgBullet->Id});
        return m_Real.CreateBullet(releaser, cfgBullet, start, startHeight, target, damage, isCrit, scale);
    }
    Bullet* CreateBullet(Unit* releaser, const Cfg::Battle::CfgBullet* cfgBullet, Vector2 start, int startHeight,
                         Vector2 endPos, const BigInteger& damage, bool isCrit, SearchTargetType targetType,
                         float scale) override
    {
        // Checked here for every area bullet, so the tests need no field for it in Shot.
        EXPECT_EQ(targetType, SearchTargetType::AllEnemy);
        Shots.push_back({nullptr, start, startHeight, endPos, damage, cfgBullet->Id});
        return m_Real.CreateBullet(releaser, cfgBullet, start, startHeight, endPos, damage, isCrit, targetType, scale);
    }
    void DestroyBullet(Bullet* bullet) override { m_Real.DestroyBullet(bullet); }
    void CreateEffect(const std::string& path, Vector2 pos, int dir, float scale, std::function<void()> onOver) override
    {
        m_Real.CreateEffect(path, pos, dir, scale, std::move(onOver));
    }
    void DoUnitDeltaHp(Unit* attacker, Unit* sufferer, const BigInteger& deltaHp, bool isCrit) override
    {
        Hits.push_back(sufferer);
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

// Enemies of the first wave in x order, after one step.
inline std::vector<Unit*> EnemiesByX(BattleUnitMgr& units)
{
    // The pointers belong to the unit manager and hold only while those enemies live. The list is
    // a snapshot: it is not sorted again when they move.
    std::vector<Unit*> enemies;
    for (const auto& enemy : units.CurEnemies)
    {
        enemies.push_back(enemy.get());
    }
    std::sort(enemies.begin(), enemies.end(), [](Unit* a, Unit* b) { return a->PosX() < b->PosX(); });
    return enemies;
}

}  // namespace Ostrand::Battle::Testing
