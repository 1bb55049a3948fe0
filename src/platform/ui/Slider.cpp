/*
 * Converts presses and drags along a track into a value, and the value into anchors for the fill
 * and handle. Pointer input runs through UpdateDrag and SetNormalizedValue to Set, which
 * constrains the value, refreshes the visuals and then notifies. UpdateVisuals derives the anchors
 * from value, range and direction, so a change to any of these must be followed by a call to it.
 */
#include "platform/ui/Slider.h"

#include "platform/GameObject.h"

#include <algorithm>
#include <cmath>

namespace Ostrand::Platform
{

void Slider::SetMinValue(float v)
{
    m_Min = v;
    Set(m_Value, false);
    // Needed even though Set may refresh too: Set returns early for an unchanged value, yet its
    // place in the range has shifted. Value 5 sits at 0.5 in 0..10 but at 0.25 in 0..20.
    UpdateVisuals();
}

void Slider::SetMaxValue(float v)
{
    m_Max = v;
    Set(m_Value, false);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v)
{
    m_WholeNumbers = v;
    Set(m_Value, false);
    UpdateVisuals();
}

void Slider::SetDirection(Direction d)
{
    m_Direction = d;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect)
{
    m_Fill = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect)
{
    m_Handle = rect;
    UpdateVisuals();
}

float Slider::NormalizedValue() const
{
    // An empty range would divide by zero. An inverted one still works: 4 between 10 and 0 gives
    // -6 / -10 = 0.6.
    if (m_Max == m_Min)
        return 0;
    return std::clamp((m_Value - m_Min) / (m_Max - m_Min), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float v)
{
    SetValue(m_Min + (m_Max - m_Min) * v);
}

void Slider::Set(float v, bool notify)
{
    // std::clamp needs its low bound first, so the limits are ordered here in case minimum exceeds
    // maximum.
    float clamped = std::clamp(v, std::min(m_Min, m_Max), std::max(m_Min, m_Max));
    if (m_WholeNumbers)
        clamped = std::round(clamped);
    if (clamped == m_Value)
        return;
    m_Value = clamped;
    UpdateVisuals();
    if (notify)
        m_OnValueChanged.Invoke(m_Value);
}

void Slider::UpdateVisuals()
{
    const bool vertical = m_Direction == Direction::BottomToTop || m_Direction == Direction::TopToBottom;
    const bool reversed = m_Direction == Direction::RightToLeft || m_Direction == Direction::TopToBottom;
    const float n = NormalizedValue();
    const int axis = vertical ? 1 : 0;
    // Works on a copy and replaces one component, so the anchors across the slider's direction
    // keep their values.
    auto setAxis = [axis](Vector2 v, float value) {
        (axis == 0 ? v.x : v.y) = value;
        return v;
    };
    if (RectTransform* fill = m_Fill.Get())
    {
        // The fill grows from the starting end: at 0.3 it spans 0..0.3, or 0.7..1 when reversed,
        // with the handle at 0.3 or 0.7.
        Vector2 min = setAxis(fill->AnchorMin(), reversed ? 1 - n : 0);
        Vector2 max = setAxis(fill->AnchorMax(), reversed ? 1 : n);
        fill->SetAnchorMin(min);
        fill->SetAnchorMax(max);
    }
    if (RectTransform* handle = m_Handle.Get())
    {
        const float at = reversed ? 1 - n : n;
        handle->SetAnchorMin(setAxis(handle->AnchorMin(), at));
        handle->SetAnchorMax(setAxis(handle->AnchorMax(), at));
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData)
{
    // The track is the handle's parent, else the fill's parent, else the slider itself.
    const RectTransform* track = GetGameObject().GetRectTransform();
    if (RectTransform* h = m_Handle.Get(); h && dynamic_cast<RectTransform*>(h->Parent()))
        track = static_cast<RectTransform*>(h->Parent());
    else if (RectTransform* f = m_Fill.Get(); f && dynamic_cast<RectTransform*>(f->Parent()))
        track = static_cast<RectTransform*>(f->Parent());
    if (track == nullptr)
        return;
    auto local = track->ScreenPointToLocalPoint(eventData.Position, eventData.PressEventCamera());
    if (!local)
        return;
    const Rect r = track->GetRect();
    const bool vertical = m_Direction == Direction::BottomToTop || m_Direction == Direction::TopToBottom;
    const bool reversed = m_Direction == Direction::RightToLeft || m_Direction == Direction::TopToBottom;
    const float length = vertical ? r.height : r.width;
    if (length <= 0)
        return;
    // Measured from the rectangle's minimum edge: local x -20 in a rectangle starting at -50 and
    // 200 wide gives 30 / 200 = 0.15, or 0.85 reversed. Positions beyond the track stop at its
    // ends.
    float n = std::clamp(((vertical ? local->y - r.y : local->x - r.x)) / length, 0.0f, 1.0f);
    SetNormalizedValue(reversed ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& eventData)
{
    // The base call records the press and requests selection; the value then jumps to the pressed
    // point without waiting for a drag.
    Selectable::OnPointerDown(eventData);
    if (eventData.Button == InputButton::Left && IsActiveAndEnabled() && IsInteractable())
        UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData)
{
    eventData.UseDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& eventData)
{
    if (eventData.Button == InputButton::Left && IsActiveAndEnabled() && IsInteractable())
        UpdateDrag(eventData);
}

void Slider::OnCloned(const CloneMap& map)
{
    Selectable::OnCloned(map);
    m_Fill = map.Remap(m_Fill);
    m_Handle = map.Remap(m_Handle);
}

}  // namespace Ostrand::Platform
