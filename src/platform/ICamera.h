#pragma once

#include "platform/Vector.h"

namespace Ostrand::Platform
{

// What the scene and UI layers need of a camera: mapping between world space and screen pixels
// (origin bottom-left). Screen z is the distance in front of the camera along its view direction,
// so ScreenToWorldPoint at z 0 and z 1 gives the ray through a pixel.
class ICamera
{
public:
    virtual ~ICamera() = default;
    virtual Vector3 WorldToScreenPoint(Vector3 world) const = 0;
    virtual Vector3 ScreenToWorldPoint(Vector3 screen) const = 0;
};

// World to screen through `camera`; without a camera (an overlay canvas) world units are pixels.
inline Vector2 WorldToScreenPoint(const ICamera* camera, Vector3 world)
{
    return camera ? camera->WorldToScreenPoint(world).XY() : world.XY();
}

}  // namespace Ostrand::Platform
