#pragma once

#include "platform/tween/ShapeTween.h"

#include <functional>
#include <vector>

namespace Ostrand::Platform
{

// Shakes the value around where it started: `vibrato` jolts per second, each up to `strength`
// (per axis) away, in a direction that turns from the opposite of the last by up to
// `randomness` degrees (0 to 180) in the x-y plane. With `fadeOut` the jolts die down. Ends
// exactly on the start value. The directions come from `random` (uniform in [0, 1]).
class ShakeTween : public ShapeTween
{
public:
    ShakeTween(Getter getter, Setter setter, double duration, Vector3 strength, float vibrato,
               float randomness, bool fadeOut, std::function<double()> random);

    // The offsets the shake passes through, known once it has started.
    const std::vector<Vector3>& Offsets() const { return m_Offsets; }

protected:
    Vector3 At(double u) const override;
    void Prepare() override;

private:
    Vector3 m_Strength;
    float m_Vibrato;
    float m_Randomness;
    bool m_FadeOut;
    std::function<double()> m_Random;
    std::vector<Vector3> m_Offsets;  // at u = 1/n, 2/n, ... 1 (the last is zero)
};

}  // namespace Ostrand::Platform
