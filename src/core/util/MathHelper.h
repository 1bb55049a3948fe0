#pragma once

#include "platform/Vector.h"

namespace Ostrand::Game
{

class MathHelper
{
public:
    MathHelper() = delete;

    // The quadratic Bezier through `start` and `end` pulled towards `top`, at `ratio` clamped to
    // 0..1: (1 - t)^2 start + 2t(1 - t) top + t^2 end, per component in float.
    static Platform::Vector3 BezierFunc(Platform::Vector3 start, Platform::Vector3 top, Platform::Vector3 end,
                                        float ratio);
    static Platform::Vector2 BezierFunc(Platform::Vector2 start, Platform::Vector2 top, Platform::Vector2 end,
                                        float ratio);
    static float BezierFunc(float start, float top, float end, float ratio);
};

}  // namespace Ostrand::Game
