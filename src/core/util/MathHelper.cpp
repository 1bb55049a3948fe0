/*
 * Evaluates quadratic Bezier curves; the vector forms run the scalar one per component, so the
 * ratio is clamped in one place.
 */
#include "core/util/MathHelper.h"

#include <algorithm>

namespace Ostrand::Game
{

using Platform::Vector2;
using Platform::Vector3;

float MathHelper::BezierFunc(float start, float top, float end, float ratio)
{
    const float t = std::clamp(ratio, 0.0f, 1.0f);
    const float u = 1.0f - t;
    // The weights add up to 1: at ratio 0.5 they are 0.25, 0.5 and 0.25.
    return u * u * start + 2.0f * t * u * top + t * t * end;
}

Vector2 MathHelper::BezierFunc(Vector2 start, Vector2 top, Vector2 end, float ratio)
{
    return {BezierFunc(start.x, top.x, end.x, ratio), BezierFunc(start.y, top.y, end.y, ratio)};
}

Vector3 MathHelper::BezierFunc(Vector3 start, Vector3 top, Vector3 end, float ratio)
{
    return {BezierFunc(start.x, top.x, end.x, ratio), BezierFunc(start.y, top.y, end.y, ratio),
            BezierFunc(start.z, top.z, end.z, ratio)};
}

}  // namespace Ostrand::Game
