/*
 * Maps linear progress to eased progress, one formula per curve. The ends are answered before any
 * formula runs, so the curves only see t strictly between 0 and 1.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Ostrand::Platform
{

namespace
{

constexpr double BackOvershoot = 1.70158;

// Four arcs of one parabola, each shifted so that neighbours meet at 1: at t = 2/d the second
// gives 0.25 + 0.75.
double OutBounce(double t)
{
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    if (t < 1.0 / d)
    {
        return n * t * t;
    }
    if (t < 2.0 / d)
    {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d)
    {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

}  // namespace

double EaseValue(Ease ease, double t)
{
    if (!(t > 0.0))  // also catches NaN
    {
        return 0.0;
    }
    // Needed for an exact finish: the elastic formula alone would give about 1.0005 at t = 1.
    if (t >= 1.0)
    {
        return 1.0;
    }
    if (ease == Ease::Default)
    {
        ease = DefaultEase;
    }
    const double u = 1.0 - t;
    switch (ease)
    {
        case Ease::Default:
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0 - std::cos(t * std::numbers::pi / 2.0);
        case Ease::OutSine:
            return std::sin(t * std::numbers::pi / 2.0);
        case Ease::OutQuad:
            return 1.0 - u * u;
        case Ease::OutCubic:
            return 1.0 - u * u * u;
        case Ease::OutQuart:
            return 1.0 - u * u * u * u;
        case Ease::OutBack:
        {
            // s runs from -1 to 0; t = 0.5 gives about 1.088, already past the target.
            const double s = t - 1.0;
            return s * s * ((BackOvershoot + 1.0) * s + BackOvershoot) + 1.0;
        }
        case Ease::InBack:
            return t * t * ((BackOvershoot + 1.0) * t - BackOvershoot);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::OutElastic:
            // Period 0.3 of the unit interval, amplitude 1.
            return std::pow(2.0, -10.0 * t) * std::sin((t * 10.0 - 0.75) * (2.0 * std::numbers::pi / 3.0)) +
                   1.0;
    }
    // Reached only by a value outside the enumerators, which then runs linearly.
    return t;
}

}  // namespace Ostrand::Platform
