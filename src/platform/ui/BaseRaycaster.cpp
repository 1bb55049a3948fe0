#include "platform/ui/BaseRaycaster.h"

#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

#include <algorithm>

namespace Ostrand::Platform
{

BaseRaycaster::~BaseRaycaster()
{
    std::erase(s_Enabled, this);
}

void BaseRaycaster::OnEnable()
{
    s_Enabled.push_back(this);
}

void BaseRaycaster::OnDisable()
{
    std::erase(s_Enabled, this);
}

const ICamera* GraphicRaycaster::EventCamera() const
{
    const Canvas* canvas = GetGameObject().GetComponent<Canvas>();
    return canvas ? canvas->EventCamera() : nullptr;
}

namespace
{

std::vector<int> DrawOrderOf(const Transform& t)
{
    std::vector<int> path;
    for (const Transform* p = &t; p; p = p->Parent())
        path.push_back(p->GetSiblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}

bool PassesFilters(const GameObject& object, Vector2 screen, const ICamera* camera)
{
    if (!CanvasGroup::AllowsRaycasts(object))
        return false;
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent())
        for (const auto& c : t->GetGameObject().Components())
            if (auto* filter = dynamic_cast<const IRaycastFilter*>(c.get()))
            {
                const auto* b = dynamic_cast<const Behaviour*>(c.get());
                if ((b == nullptr || b->Enabled()) && !filter->IsRaycastLocationValid(screen, camera))
                    return false;
            }
    return true;
}

void Collect(const Transform& t, const GraphicRaycaster& self, Vector2 screen, const ICamera* camera,
             std::vector<RaycastResult>& results)
{
    const GameObject& go = t.GetGameObject();
    if (!go.ActiveInHierarchy())
        return;
    if (&go != &self.GetGameObject() && go.GetComponent<GraphicRaycaster>() && go.GetComponent<Canvas>())
        return;  // a nested canvas that raycasts on its own
    for (Graphic* g : go.GetComponents<Graphic>())
    {
        if (!g->IsActiveAndEnabled() || !g->RaycastTarget() || !g->ContainsScreenPoint(screen, camera))
            continue;
        if (!PassesFilters(go, screen, camera))
            continue;
        RaycastResult r;
        r.HitObject = const_cast<GameObject*>(&go);
        r.Module = &self;
        const Canvas* canvas = g->GetCanvas();
        r.SortingOrder = canvas ? canvas->EffectiveSortingOrder() : 0;
        r.DrawOrder = DrawOrderOf(t);
        r.ScreenPosition = screen;
        if (const RectTransform* rect = go.GetRectTransform())
            if (auto world = rect->ScreenPointToWorldPoint(screen, camera))
                r.WorldPosition = *world;
        results.push_back(std::move(r));
        break;  // one hit per object
    }
    for (const Transform* child : t.Children())
        Collect(*child, self, screen, camera, results);
}

}  // namespace

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const
{
    if (GetGameObject().GetComponent<Canvas>() == nullptr)
        return;
    Collect(GetTransform(), *this, eventData.Position, EventCamera(), results);
}

}  // namespace Ostrand::Platform
