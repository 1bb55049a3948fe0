/*
 * Lays a node over a target by measuring two opposite world corners, then setting its anchors,
 * size and position.
 */
#include "platform/ui/Unmask.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/RectTransform.h"

namespace Ostrand::Platform
{

bool Unmask::Fit(const RectTransform& target)
{
    RectTransform* self = GetGameObject().GetRectTransform();
    if (self == nullptr)
    {
        return false;
    }
    m_FitTarget = const_cast<RectTransform*>(&target);
    Vector3 corners[4];
    target.GetWorldCorners(corners);
    const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    // The target's diagonal in this node's parent space gives the size whatever the scales between.
    Vector3 diagonal = corners[2] - corners[0];
    if (const Transform* parent = self->Parent())
    {
        diagonal = parent->InverseTransformVector(diagonal);
    }
    // With both anchors on one point, the size delta is the size itself, whatever the parent's
    // size.
    self->SetAnchorMin({0.5f, 0.5f});
    self->SetAnchorMax({0.5f, 0.5f});
    self->SetPivot({0.5f, 0.5f});
    self->SetSizeDelta({std::fabs(diagonal.x), std::fabs(diagonal.y)});
    // Set last, since the anchors, pivot and size above also affect where the rectangle lies.
    self->SetPosition(centre);
    return true;
}

}  // namespace Ostrand::Platform
