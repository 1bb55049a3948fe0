#pragma once

#include "platform/Component.h"
#include "platform/ICamera.h"
#include "platform/ui/EventData.h"

#include <vector>

namespace Ostrand::Platform
{

// Finds the objects under a pointer for the event system. Enabled raycasters register themselves.
class BaseRaycaster : public Behaviour
{
public:
    BaseRaycaster() = default;
    BaseRaycaster(const BaseRaycaster& other) : Behaviour(other) {}
    ~BaseRaycaster() override;

    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const = 0;
    virtual const ICamera* EventCamera() const = 0;

    void OnEnable() override;
    void OnDisable() override;
    static const std::vector<BaseRaycaster*>& All() { return s_Enabled; }

private:
    static inline std::vector<BaseRaycaster*> s_Enabled;
};

// The raycaster of a canvas: the active, enabled raycast-target graphics under the pointer,
// let through by every canvas group and mask above them. A nested canvas with a raycaster of its
// own (enabled or not) is left to that raycaster, so disabling it makes its subtree untouchable.
class GraphicRaycaster : public BaseRaycaster
{
    OSTRAND_COMPONENT(GraphicRaycaster)
public:
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const override;
    const ICamera* EventCamera() const override;
};

}  // namespace Ostrand::Platform
