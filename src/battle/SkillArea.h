#pragma once

#include <vector>

#include "battle/Skill.h"
#include "platform/BlockPool.h"

namespace Ostrand::Battle
{

// Once an enemy is in range, one damage value and one critical roll hit the whole wave.
class SkillBlizzard final : public Skill
{
public:
    void OnFire() override;

private:
    Platform::PooledVector<Unit*> m_Targets;
};

// Hits every enemy within range of the leader, doomed ones included, with one damage value.
class SkillLeaderExplosion final : public Skill
{
public:
    void OnFire() override;

private:
    Platform::PooledVector<Unit*> m_Targets;
};

}  // namespace Ostrand::Battle
