/*
 * Works out the normalized scroll position that brings an item's centre onto the viewport's
 * centre, then tweens to it. Each axis is solved on its own by Target, from centres converted into
 * the scroll rectangle's space.
 */
#include "ui/shell/ScrollRectHelp.h"

#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/tween/WidgetTweens.h"
#include "platform/ui/ScrollRect.h"

#include <algorithm>

namespace Ostrand::UI
{

using namespace Platform;

namespace
{

// The rectangle's centre in world space.
Vector3 WorldCentre(const RectTransform& rect)
{
    // The local position is that of the pivot, so it is shifted to the middle first. A 100 by 40
    // rectangle with pivot (0, 1) moves by +50 and -20.
    const Vector2 size = rect.Size();
    const Vector2 pivot = rect.Pivot();
    Vector3 local = rect.LocalPosition();
    local.x += (0.5f - pivot.x) * size.x;
    local.y += (0.5f - pivot.y) * size.y;
    const Transform* parent = rect.Parent();
    return parent ? parent->TransformPoint(local) : local;
}

float Target(float current, float viewport, float item, float contentSize, float viewportSize)
{
    const float range = contentSize - viewportSize;
    if (!(range > 0))
    {
        return current;
    }
    // A normalized step of 1 moves the content by range. With content 1000 and viewport 400, range
    // is 600; an item 150 beyond the view's centre moves 0.25 to 0.5. The clamp leaves items near
    // an end off centre.
    return std::clamp(current - (viewport - item) / range, 0.0f, 1.0f);
}

}  // namespace

TweenerHandle<Vector2> ScrollRectHelp::Nevigate(ScrollRect& scrollRect, RectTransform& item, float time,
                                                std::function<void()> callback)
{
    const RectTransform* viewport = scrollRect.Viewport();
    const RectTransform* content = scrollRect.Content();
    const Transform& space = scrollRect.GetTransform();
    const Vector2 current = scrollRect.NormalizedPosition();
    Vector2 to = current;
    // Without a viewport or content the target stays the current position, but the tween is still
    // made and the callback still attached.
    if (viewport != nullptr && content != nullptr)
    {
        const Vector3 itemCentre = space.InverseTransformPoint(WorldCentre(item));
        const Vector3 viewCentre = space.InverseTransformPoint(WorldCentre(*viewport));
        to.x = Target(current.x, viewCentre.x, itemCentre.x, content->Size().x, viewport->Size().x);
        to.y = Target(current.y, viewCentre.y, itemCentre.y, content->Size().y, viewport->Size().y);
    }
    auto tween = Tweens::NormalizedPosition(scrollRect, to, time);
    if (callback)
    {
        tween->OnComplete(std::move(callback));
    }
    return tween;
}

}  // namespace Ostrand::UI
