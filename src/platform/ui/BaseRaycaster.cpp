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

// What the walk down a canvas carries: the world matrix of the parent and whether the canvas
// groups above let hits through.
struct Walk
{
    const GraphicRaycaster& self;
    Vector2 screen;
    const ICamera* camera;
    std::vector<RaycastResult>& results;
};

// Whether the groups on this object, given the verdict of the groups above, let hits through.
bool GroupsAllow(const GameObject& go, bool above)
{
    const CanvasGroup* group = go.GetComponent<CanvasGroup>();
    if (group == nullptr || !group->Enabled())
        return above;
    return group->IgnoreParentGroups() ? group->BlocksRaycasts() : above && group->BlocksRaycasts();
}

bool FiltersAllow(const GameObject& go, const Walk& walk)
{
    const IRaycastFilter* filter = go.GetComponent<IRaycastFilter>();
    if (filter == nullptr)
        return true;
    const auto* b = dynamic_cast<const Behaviour*>(filter);
    return (b && !b->Enabled()) || filter->IsRaycastLocationValid(walk.screen, walk.camera);
}

// A node on the walk down. Its world matrix is worked out only when a graphic at or below it is
// tested, in the same order of products as the parents' chain, so most nodes (no graphic, or one
// that is no raycast target) cost no matrix at all.
struct WalkNode
{
    const Transform* node;
    WalkNode* parent;
    Matrix4x4 world;
    bool known;

    const Matrix4x4& World()
    {
        if (!known)
        {
            world = parent->World() * node->LocalMatrix();
            known = true;
        }
        return world;
    }
};

void Collect(const Transform& t, WalkNode& parent, bool groupsAllow, Walk& walk)
{
    const GameObject& go = t.GetGameObject();
    if (!go.ActiveInHierarchy())
        return;
    if (&go != &walk.self.GetGameObject() && go.GetComponent<GraphicRaycaster>() && go.GetComponent<Canvas>())
        return;  // a nested canvas that raycasts on its own
    WalkNode step{&t, &parent, {}, false};
    groupsAllow = GroupsAllow(go, groupsAllow);
    // A filter here (a mask) that refuses the point refuses it for the whole subtree.
    if (!FiltersAllow(go, walk))
        return;
    // One graphic per object, as the engine allows.
    if (const Graphic* g = go.GetComponent<Graphic>(); groupsAllow && g)
    {
        if (g->IsActiveAndEnabled() && g->RaycastTarget() && g->ContainsScreenPoint(walk.screen, walk.camera, step.World()))
        {
            RaycastResult r;
            r.HitObject = const_cast<GameObject*>(&go);
            r.Module = &walk.self;
            const Canvas* canvas = g->GetCanvas();
            r.SortingOrder = canvas ? canvas->EffectiveSortingOrder() : 0;
            r.DrawOrder = DrawOrderOf(t);
            r.ScreenPosition = walk.screen;
            if (const RectTransform* rect = go.GetRectTransform())
                if (auto point = rect->ScreenPointToWorldPoint(walk.screen, walk.camera))
                    r.WorldPosition = *point;
            walk.results.push_back(std::move(r));
        }
    }
    for (const Transform* child : t.Children())
        Collect(*child, step, groupsAllow, walk);
}

}  // namespace

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const
{
    if (GetGameObject().GetComponent<Canvas>() == nullptr)
        return;
    Walk walk{*this, eventData.Position, EventCamera(), results};
    const Transform* parent = GetTransform().Parent();
    const bool above = parent == nullptr || CanvasGroup::AllowsRaycasts(parent->GetGameObject());
    for (const Transform* p = parent; p; p = p->Parent())
        if (!FiltersAllow(p->GetGameObject(), walk))
            return;
    WalkNode top{parent, nullptr, parent ? parent->LocalToWorldMatrix() : Matrix4x4::Identity(), true};
    Collect(GetTransform(), top, above, walk);
}

}  // namespace Ostrand::Platform
