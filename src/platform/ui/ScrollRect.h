#pragma once

#include "platform/Rect.h"
#include "platform/RectTransform.h"
#include "platform/Signal.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Scrollbar.h"

namespace Ostrand::Platform
{

class Scrollbar;

// A viewport onto a larger content rectangle. Dragging or scrolling moves the content; the
// normalized position is 0 at the left/bottom end and 1 at the right/top end. Clamped and elastic
// movement keep the content inside the viewport (elastic snaps back when the drag ends, as there
// is no inertia here); unrestricted movement does not.
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler
{
    OSTRAND_COMPONENT(ScrollRect)
public:
    enum class MovementType
    {
        Unrestricted,
        Elastic,
        Clamped,
    };

    RectTransform* Content() const { return m_Content.Get(); }
    void SetContent(RectTransform* content) { m_Content = content; }
    // The viewport; its own rectangle when none is set.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) { m_Viewport = viewport; }
    bool Horizontal() const { return m_Horizontal; }
    void SetHorizontal(bool value) { m_Horizontal = value; }
    bool Vertical() const { return m_Vertical; }
    void SetVertical(bool value) { m_Vertical = value; }
    MovementType Movement() const { return m_Movement; }
    void SetMovement(MovementType type) { m_Movement = type; }
    float ScrollSensitivity() const { return m_ScrollSensitivity; }
    void SetScrollSensitivity(float value) { m_ScrollSensitivity = value; }
    Scrollbar* HorizontalScrollbar() const { return m_HorizontalBar.Get(); }
    void SetHorizontalScrollbar(Scrollbar* bar) { m_HorizontalBar = bar; }
    Scrollbar* VerticalScrollbar() const { return m_VerticalBar.Get(); }
    void SetVerticalScrollbar(Scrollbar* bar) { m_VerticalBar = bar; }

    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedAxis(value, 0); }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedAxis(value, 1); }
    Signal<Vector2>& OnValueChanged() { return m_OnValueChanged; }
    bool IsDragging() const { return m_Dragging; }
    // The content's rectangle and the viewport's, both in viewport space.
    Rect ContentBounds() const;
    Rect ViewBounds() const;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;
    void OnCloned(const CloneMap& map) override;

protected:
    // After the content moved: scrollbars follow, then the value-changed listeners run.
    virtual void Changed();

private:
    void SetNormalizedAxis(float value, int axis);
    // Moves the content by `offset` in its parent's space, clamped when the movement asks.
    void MoveContent(Vector2 offset, bool clamp);
    Vector2 ClampOffset(Vector2 offset) const;

    ObjectRef<RectTransform> m_Content;
    ObjectRef<RectTransform> m_Viewport;
    ObjectRef<Scrollbar> m_HorizontalBar;
    ObjectRef<Scrollbar> m_VerticalBar;
    bool m_Horizontal = true;
    bool m_Vertical = true;
    MovementType m_Movement = MovementType::Elastic;
    float m_ScrollSensitivity = 1;
    bool m_Dragging = false;
    Vector2 m_PointerStart;
    Vector2 m_ContentStart;
    Signal<Vector2> m_OnValueChanged;
};

}  // namespace Ostrand::Platform
