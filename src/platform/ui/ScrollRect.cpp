/*
 * Moves a content rectangle relative to a viewport in response to drags, wheel input and requested
 * positions. Drags and wheel input go through MoveContent, which applies the axis switches and
 * optional clamping; normalized positions go through SetNormalizedAxis, which applies neither.
 * Both paths end in Changed once the content has been moved. Bounds are measured from the
 * transforms on each query, so no cached layout has to be refreshed. OnDrag depends on the start
 * points that OnBeginDrag stores.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/GameObject.h"
#include "platform/ui/EventData.h"
#include "platform/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

namespace Ostrand::Platform
{

RectTransform* ScrollRect::Viewport() const
{
    if (RectTransform* v = m_Viewport.Get())
        return v;
    return GetGameObject().GetRectTransform();
}

Rect ScrollRect::ViewBounds() const
{
    const RectTransform* view = Viewport();
    return view ? view->GetRect() : Rect{};
}

// Takes the content's corners through world space into viewport space and boxes them, so a scaled
// or rotated content yields its axis-aligned extent. Without content or viewport the result is an
// empty rectangle.
Rect ScrollRect::ContentBounds() const
{
    const RectTransform* content = m_Content.Get();
    const RectTransform* view = Viewport();
    if (content == nullptr || view == nullptr)
        return {};
    Vector3 corners[4];
    content->GetWorldCorners(corners);
    Vector2 min{INFINITY, INFINITY}, max{-INFINITY, -INFINITY};
    for (const Vector3& c : corners)
    {
        const Vector2 p = view->InverseTransformPoint(c).XY();
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    return Rect::MinMax(min, max);
}

// Measures how much of the hidden length lies before the view's minimum edge. With a view of
// 0..100 and content of -50..250, that is 50 / 200 = 0.25.
Vector2 ScrollRect::NormalizedPosition() const
{
    const Rect content = ContentBounds();
    const Rect view = ViewBounds();
    auto axis = [](float viewMin, float viewSize, float contentMin, float contentSize) {
        // Content that fits has no hidden length to divide by, so the result is just one end or
        // the other.
        if (contentSize <= viewSize)
            return viewMin > contentMin ? 1.0f : 0.0f;
        return (viewMin - contentMin) / (contentSize - viewSize);
    };
    return {axis(view.x, view.width, content.x, content.width), axis(view.y, view.height, content.y, content.height)};
}

// Each axis measures and moves on its own, so listeners can be called twice, the first time with
// only x updated.
void ScrollRect::SetNormalizedPosition(Vector2 position)
{
    SetNormalizedAxis(position.x, 0);
    SetNormalizedAxis(position.y, 1);
}

// Inverts NormalizedPosition: for a view of 0..100 and content 300 long, 0.25 puts the content's
// minimum at 0 - 0.25 * 200 = -50. The value is not limited to 0..1.
void ScrollRect::SetNormalizedAxis(float value, int axis)
{
    RectTransform* content = m_Content.Get();
    if (content == nullptr)
        return;
    const Rect bounds = ContentBounds();
    const Rect view = ViewBounds();
    const float hidden = axis == 0 ? bounds.width - view.width : bounds.height - view.height;
    const float targetMin = (axis == 0 ? view.x : view.y) - value * hidden;
    const float delta = targetMin - (axis == 0 ? bounds.x : bounds.y);
    // Ignoring tiny differences keeps rounding noise from moving the content and notifying
    // listeners.
    if (std::abs(delta) < 0.001f)
        return;
    // The offset is in viewport space; bring it into the content's parent space.
    const RectTransform* viewRect = Viewport();
    Vector3 offset = axis == 0 ? Vector3{delta, 0, 0} : Vector3{0, delta, 0};
    // Converted as a vector, not a point, because it is a displacement. When the viewport is the
    // direct parent the two spaces are the same and no conversion is needed.
    if (Transform* parent = content->Parent(); parent && viewRect && parent != viewRect)
        offset = parent->InverseTransformVector(viewRect->TransformVector(offset));
    content->SetAnchoredPosition(content->AnchoredPosition() + offset.XY());
    Changed();
}

Vector2 ScrollRect::ClampOffset(Vector2 offset) const
{
    if (m_Movement == MovementType::Unrestricted)
        return offset;
    const Rect content = ContentBounds();
    const Rect view = ViewBounds();
    auto axis = [](float delta, float viewMin, float viewMax, float contentMin, float contentMax) {
        // Content smaller than the view stays pinned to the view's top/left edge.
        const float newMin = contentMin + delta, newMax = contentMax + delta;
        if (contentMax - contentMin <= viewMax - viewMin)
            return delta;
        // View 0..100, content -50..250: an offset of 80 would put the minimum at 30, so it is cut
        // to 50 and the edges meet.
        if (newMin > viewMin)
            return delta - (newMin - viewMin);
        // In the same setup an offset of -200 would leave the maximum at 50, so it becomes -150.
        // Content longer than the view can open a gap at only one end, so one correction is
        // enough.
        if (newMax < viewMax)
            return delta + (viewMax - newMax);
        return delta;
    };
    return {axis(offset.x, view.x, view.XMax(), content.x, content.XMax()),
            axis(offset.y, view.y, view.YMax(), content.y, content.YMax())};
}

void ScrollRect::MoveContent(Vector2 offset, bool clamp)
{
    RectTransform* content = m_Content.Get();
    if (content == nullptr)
        return;
    // Switched-off axes are zeroed before clamping, so on them only a clamp correction can still
    // cause movement.
    if (!m_Horizontal)
        offset.x = 0;
    if (!m_Vertical)
        offset.y = 0;
    if (clamp)
        offset = ClampOffset(offset);
    // Checked after clamping, so pushing against an edge that is already reached raises no change
    // event.
    if (offset.x == 0 && offset.y == 0)
        return;
    content->SetAnchoredPosition(content->AnchoredPosition() + offset);
    Changed();
}

// The bars are set silently so that their own listeners do not fire. They limit the value to 0..1,
// while listeners here receive it raw, for example -0.1 during an elastic overshoot.
void ScrollRect::Changed()
{
    const Vector2 n = NormalizedPosition();
    if (Scrollbar* bar = m_HorizontalBar.Get())
        bar->SetValueWithoutNotify(n.x);
    if (Scrollbar* bar = m_VerticalBar.Get())
        bar->SetValueWithoutNotify(n.y);
    m_OnValueChanged.Invoke(n);
}

// Leaves the event untouched, so its drag threshold setting stays as it was; compare Slider, which
// turns the threshold off.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {}

void ScrollRect::OnBeginDrag(PointerEventData& eventData)
{
    if (eventData.Button != InputButton::Left || !IsActiveAndEnabled() || m_Content.Get() == nullptr)
        return;
    const RectTransform* view = Viewport();
    // From the press point, so the content follows the finger exactly, threshold included.
    auto local =
        view ? view->ScreenPointToLocalPoint(eventData.PressPosition, eventData.PressEventCamera()) : std::nullopt;
    if (!local)
        return;
    m_PointerStart = *local;
    m_ContentStart = m_Content.Get()->AnchoredPosition();
    m_Dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData)
{
    if (!m_Dragging || eventData.Button != InputButton::Left || !IsActiveAndEnabled())
        return;
    RectTransform* content = m_Content.Get();
    const RectTransform* view = Viewport();
    if (content == nullptr || view == nullptr)
        return;
    auto local = view->ScreenPointToLocalPoint(eventData.Position, eventData.PressEventCamera());
    if (!local)
        return;
    // The target is computed from the drag's start rather than the last event, so clamped or
    // skipped moves build up no error. Content starting at 20 with the pointer moved by 35 belongs
    // at 55, wherever it is now.
    const Vector2 wanted = m_ContentStart + (*local - m_PointerStart);
    // Elastic movement is left unclamped here, so the content can be pulled past its edge until
    // OnEndDrag.
    MoveContent(wanted - content->AnchoredPosition(), m_Movement == MovementType::Clamped);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData)
{
    if (eventData.Button != InputButton::Left)
        return;
    m_Dragging = false;
    // A zero offset passed through the clamp comes back as just the correction needed: a gap of 30
    // at the minimum edge gives -30, and content already in range stays put without an event.
    if (m_Movement == MovementType::Elastic)
        MoveContent({0, 0}, true);
}

void ScrollRect::OnScroll(PointerEventData& eventData)
{
    if (!IsActiveAndEnabled())
        return;
    Vector2 delta = eventData.ScrollDelta;
    delta.y = -delta.y;  // scrolling down moves the content up
    // With a single active axis the stronger input drives it, so a sideways wheel still scrolls a
    // vertical list: (3, -1) after the flip becomes (0, 3).
    if (m_Vertical && !m_Horizontal)
    {
        if (std::abs(delta.x) > std::abs(delta.y))
            delta.y = delta.x;
        delta.x = 0;
    }
    if (m_Horizontal && !m_Vertical)
    {
        if (std::abs(delta.y) > std::abs(delta.x))
            delta.x = delta.y;
        delta.y = 0;
    }
    // Elastic is clamped at once here, since a wheel step has no drag end to pull the content
    // back.
    MoveContent(delta * m_ScrollSensitivity, m_Movement != MovementType::Unrestricted);
}

// References into the cloned hierarchy must point at the copies. A drag in progress stays with the
// source; the start points are read only while m_Dragging is set.
void ScrollRect::OnCloned(const CloneMap& map)
{
    m_Content = map.Remap(m_Content);
    m_Viewport = map.Remap(m_Viewport);
    m_HorizontalBar = map.Remap(m_HorizontalBar);
    m_VerticalBar = map.Remap(m_VerticalBar);
    m_Dragging = false;
}

}  // namespace Ostrand::Platform
