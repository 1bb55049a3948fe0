#pragma once

#include "platform/tween/ShapeTween.h"

namespace Ostrand::Platform
{

// Kicks the value by `strength` and lets it swing back to where it started: `vibrato` full
// swings whose size dies out linearly; swings to the far side are scaled by `elasticity`
// (0: never past the start, 1: as far as the kick). Ends exactly on the start value.
class PunchTween : public ShapeTween
{
public:
    PunchTween(Getter getter, Setter setter, Vector3 strength, double duration, int vibrato = 10,
               float elasticity = 1);

protected:
    Vector3 At(double u) const override;

private:
    Vector3 m_Strength;
    int m_Vibrato;
    float m_Elasticity;
};

}  // namespace Ostrand::Platform
