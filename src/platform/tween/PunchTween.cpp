/*
 * Adds a fading sine wave to the start value, returning that value exactly at both ends.
 */
#include "platform/tween/PunchTween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Ostrand::Platform
{

PunchTween::PunchTween(Getter getter, Setter setter, Vector3 strength, double duration, int vibrato,
                       float elasticity)
    : ShapeTween(std::move(getter), std::move(setter), duration),
      m_Strength(strength),
      m_Vibrato(std::max(vibrato, 1)),
      m_Elasticity(std::isfinite(elasticity) ? std::clamp(elasticity, 0.0f, 1.0f) : 1.0f)
{
}

Vector3 PunchTween::At(double u) const
{
    if (u <= 0 || u >= 1)
    {
        return StartValue();
    }
    // With vibrato 1 and elasticity 0.5, u = 0.25 gives 0.75 of the strength and u = 0.75 gives
    // -0.125 of it.
    double wave = std::sin(2.0 * std::numbers::pi * m_Vibrato * u);
    if (wave < 0)
    {
        wave *= m_Elasticity;
    }
    return StartValue() + m_Strength * static_cast<float>(wave * (1.0 - u));
}

}  // namespace Ostrand::Platform
