#pragma once

#include "battle/Skill.h"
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
};

}  // namespace Ostrand::Battle
