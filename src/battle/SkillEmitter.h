#pragma once

#include <memory>
#include <vector>

#include "battle/SkillStrike.h"
#include "platform/BlockPool.h"
#include "platform/Vector.h"

namespace Ostrand::Battle
{

// Floats beside the leader and shoots the first target at a fixed rate for the whole cast; its timed
// fires do nothing.
class SkillBattleSphere final : public SkillStrike
{
public:
    void OnStart() override;
    void OnUpdate(float deltaTime) override;
    virtual void AttackCoolingUpdate(float deltaTime);

    float AtkGapTimer() const { return atkGapTimer; }

private:
    void DoAttack(Unit* target);
    void Shoot(Unit* target, const Damage& damage);

    float atkGapTimer = 0.0f;  // -1: ready to shoot
    const Cfg::Battle::CfgBullet* cfgBullet = nullptr;
};

// Flies over the nearest enemy in whole position units and drops a bomb on one of four corners
// around itself at every fire.
class SkillBombardier final : public SkillStrike
{
public:
    Platform::Vector2 ViewPos;

    void OnStart() override;
    void OnFire() override;
    void OnFireEffectOver(void* fireItem) override { (void)fireItem; }
    void OnUpdate(float deltaTime) override;
    void RebaseRoad(int deltaPosX) override { ViewPos.x -= static_cast<float>(deltaPosX); }
};

// A cloud that drifts after the enemies and strikes whoever is under it; after the cast it rises out
// of sight.
class SkillDarkClouds final : public SkillStrike
{
public:
    Platform::Vector2 ViewPos;
    int HideHeight = 900;

    void OnStart() override;
    bool CanFire() override;
    void OnFire() override;
    void OnUpdate(float deltaTime) override;
    void RebaseRoad(int deltaPosX) override { ViewPos.x -= static_cast<float>(deltaPosX); }

private:
    Platform::PooledVector<Unit*> bottomTargets;
};

// Stands beside the leader while casting and spits three bullets across the road per fire.
class SkillSummonHydra final : public SkillStrike
{
public:
    int PosX = 0;
    int PosY = 0;

    void OnStart() override;
    void OnFire() override;
    void OnFireEffectOver(void* fireItem) override { (void)fireItem; }
    void OnUpdate(float deltaTime) override;
    void RebaseRoad(int deltaPosX) override { PosX -= deltaPosX; }

private:
    void Attack();
    void Follow();
};

// Fixes one boss in range at the cast and strikes it at every fire, one level stronger each time (up
// to P0), until the boss dies and the effect ends early.
class SkillThunderstormClouds final : public SkillStrike
{
public:
    // Shared ownership: the boss may be removed from the wave while the storm still holds it.
    std::shared_ptr<Unit> Target;

    const std::vector<Unit*>& GetTargets(SearchTargetType searchTargetType) override;
    void OnDeInit() override { Target.reset(); }
    void OnStart() override;
    void OnFire() override;
    void OnFireEffectOver(void* fireItem) override { (void)fireItem; }
    void OnUpdate(float deltaTime) override;
};

// The equipped weapon's skill: strikes every enemy within a rarity-sized radius once, when its effect
// time ends. Auto casting looks no further than 300 units.
class SkillWeapon final : public SkillStrike
{
public:
    void Init(IBattleHelper* helper, const Cfg::Battle::CfgSkill* cfg, int level, bool newCd) override;
    const std::vector<Unit*>& GetTargets(SearchTargetType searchTargetType) override;
    void OnFire() override {}
    void OnFireEffectOver(void* fireItem) override { (void)fireItem; }
    void OnDurationOver() override;

    int Range() const { return range; }

private:
    int range = 0;
    Platform::PooledVector<Unit*> m_Targets;
};

}  // namespace Ostrand::Battle
