#pragma once

#include "platform/ui/BaseRaycaster.h"

#include <cstdint>

namespace Ostrand::Platform
{

// The raycaster of a 2D scene seen through a camera: the enabled colliders under the pointer
// whose objects are active and on a layer of the event mask. Its hits rank below every UI hit,
// nearer ones (along the camera's view) first, then later in draw order.
class Physics2DRaycaster : public BaseRaycaster
{
    OSTRAND_COMPONENT(Physics2DRaycaster)
public:
    const ICamera* Camera() const { return m_Camera; }
    void SetCamera(const ICamera* camera) { m_Camera = camera; }
    std::uint32_t EventMask = 0xFFFFFFFFu;  // one bit per render layer

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const override;
    const ICamera* EventCamera() const override { return m_Camera; }

private:
    const ICamera* m_Camera = nullptr;
};

}  // namespace Ostrand::Platform
