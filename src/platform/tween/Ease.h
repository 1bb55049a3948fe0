#pragma once

namespace Ostrand::Platform
{

// Easing curves of the tween engine. `Default` is what a tween gets when no ease is set.
enum class Ease
{
    Default,
    Linear,
    InSine,
    OutSine,
    OutQuad,
    OutCubic,
    OutQuart,
    OutBack,
    InBack,
    OutBounce,
    OutElastic,
};

// The curve a tween without an explicit ease runs on. Linear, so that countdowns that set no
// ease still show the true remaining time.
inline constexpr Ease DefaultEase = Ease::Linear;

// Eased progress for linear progress t; t is clamped to [0, 1]. Every curve maps 0 to 0 and
// 1 to 1; back and elastic curves overshoot in between.
double EaseValue(Ease ease, double t);

}  // namespace Ostrand::Platform
