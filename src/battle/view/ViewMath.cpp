/*
 * Helpers for views that turn a direction into a rotation and give the engine's frame time as a
 * float.
 */
#include "battle/view/ViewMath.h"

#include <cmath>
#include <numbers>

#include "platform/Time.h"

namespace Ostrand::Battle
{

void SetRight(Platform::Transform& transform, Platform::Vector3 dir)
{
    // Converts radians to degrees: (0, 1) gives 90 and (-1, 0) gives 180.
    const float degrees = std::atan2(dir.y, dir.x) * 180.0f / std::numbers::pi_v<float>;
    transform.SetLocalEulerAngles({0.0f, 0.0f, degrees});
}

float FrameDeltaTime()
{
    return static_cast<float>(Platform::Time::DeltaTime());
}

}  // namespace Ostrand::Battle
