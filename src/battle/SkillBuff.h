#pragma once

#include "battle/Skill.h"
#include "platform/EventBus.h"
#include "platform/Vector.h"

namespace Ostrand::Battle
{

// Raises the leader's attack speed from the cast to the end of the effect time. The amount taken
// back is the effect value at that moment, so a change in between stays with the leader.
class SkillRage final : public Skill
{
public:
    // Where the rage view stands, in scene units.
    Platform::Vector2 Pos;

    void OnStart() override;
    void OnDurationOver() override;
    void OnUpdate(float deltaTime) override;
    void RebaseRoad(int deltaPosX) override { Pos.x -= static_cast<float>(deltaPosX) / 100.0f; }
};

// Gives the leader extra HP that absorbs hits from a fire until broken or the effect time ends; the
// breaking hit is absorbed whole.
class SkillShield final : public Skill
{
public:
    float Scale = 0.0f;

    void Init(IBattleHelper* helper, const Cfg::Battle::CfgSkill* cfg, int level, bool newCd) override;
    void OnDeInit() override;
    void OnStart() override;
    void OnFire() override;
    void OnDurationOver() override;
    void OnOver() override;
    const Platform::BigInteger& AddValue() const { return addValue; }

private:
    void EffectOver();

    Platform::BigInteger addValue;
    Platform::ListenerGroup m_Listeners;
};

// Blocks hits on the leader from its creation on: a blocked hit costs 1 HP and sends a counter
// bullet at the attacker. It stops blocking once de-initialised.
class SkillBlockCounter final : public Skill
{
public:
    void Init(IBattleHelper* helper, const Cfg::Battle::CfgSkill* cfg, int level, bool newCd) override;
    void OnDeInit() override;
    using Skill::Fire;
    void Fire(Unit* attacker);

private:
    bool CheckChange();

    Platform::ListenerGroup m_Listeners;
};

}  // namespace Ostrand::Battle
