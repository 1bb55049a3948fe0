/*
 * Turns a pointer position into one world point and tests it against each enabled collider,
 * appending a hit record per match. Results are added in collider order, with distance and draw
 * order filled in for sorting elsewhere.
 */
#include "platform/ui/Physics2DRaycaster.h"

#include "platform/BoxCollider2D.h"
#include "platform/GameObject.h"

#include <algorithm>

namespace Ostrand::Platform
{

void Physics2DRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const
{
    if (m_Camera == nullptr)
        return;
    const Vector3 near = m_Camera->ScreenToWorldPoint({eventData.Position.x, eventData.Position.y, 0});
    const std::vector<BoxCollider2D*> colliders = BoxCollider2D::Enabled();
    for (const BoxCollider2D* collider : colliders)
    {
        GameObject& go = collider->GetGameObject();
        // Masking the layer with 31 keeps the shift inside the 32-bit mask; layer 5 tests bit
        // 0x20.
        if (!collider->IsActiveAndEnabled() || !(EventMask & (1u << (go.Layer() & 31))))
            continue;
        if (!collider->OverlapPoint(near.XY()))
            continue;
        RaycastResult r;
        r.HitObject = &go;
        r.Module = this;
        r.ModuleOrder = 0;
        r.Distance = m_Camera->WorldToScreenPoint(go.GetTransform().Position()).z;
        // Walking up collects indices leaf first, so they are reversed to compare from the root:
        // child 2 of root 1 gives {1, 2}.
        for (const Transform* p = &go.GetTransform(); p; p = p->Parent())
            r.DrawOrder.push_back(p->GetSiblingIndex());
        std::reverse(r.DrawOrder.begin(), r.DrawOrder.end());
        r.ScreenPosition = eventData.Position;
        r.WorldPosition = {near.x, near.y, go.GetTransform().Position().z};
        results.push_back(std::move(r));
    }
}

}  // namespace Ostrand::Platform
