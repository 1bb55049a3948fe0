#pragma once

#include "platform/RectTransform.h"
#include "platform/Signal.h"
#include "platform/ui/Selectable.h"

namespace Ostrand::Platform
{

// A value between a minimum and a maximum, shown by a fill rectangle and a handle, and set by
// pressing or dragging along the slider while it is interactable.
class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler
{
    OSTRAND_COMPONENT(Slider)
public:
    enum class Direction
    {
        LeftToRight,
        RightToLeft,
        BottomToTop,
        TopToBottom,
    };

    float MinValue() const { return m_Min; }
    void SetMinValue(float v);
    float MaxValue() const { return m_Max; }
    void SetMaxValue(float v);
    bool WholeNumbers() const { return m_WholeNumbers; }
    void SetWholeNumbers(bool v);
    Direction GetDirection() const { return m_Direction; }
    void SetDirection(Direction d);

    float Value() const { return m_Value; }
    // Clamped (and rounded for whole numbers); listeners hear a change.
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float NormalizedValue() const;
    void SetNormalizedValue(float v);
    Signal<float>& OnValueChanged() { return m_OnValueChanged; }

    RectTransform* FillRect() const { return m_Fill.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* HandleRect() const { return m_Handle.Get(); }
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnCloned(const CloneMap& map) override;

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);

    float m_Min = 0;
    float m_Max = 1;
    bool m_WholeNumbers = false;
    float m_Value = 0;
    Direction m_Direction = Direction::LeftToRight;
    ObjectRef<RectTransform> m_Fill;
    ObjectRef<RectTransform> m_Handle;
    Signal<float> m_OnValueChanged;
};

}  // namespace Ostrand::Platform
