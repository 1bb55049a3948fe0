/*
 * Lets code subscribe to the UI events of an object without writing a handler component. The event
 * system calls the overrides, and each passes its event data on to the matching signal. Down, up
 * and exit also drive the hold state that Update reads.
 */
#pragma once

#include "platform/Component.h"
#include "platform/Signal.h"
#include "platform/Vector.h"
#include "platform/ui/BindTraits.h"
#include "platform/ui/EventData.h"
#include "platform/ui/EventHandlers.h"

namespace Ostrand::Platform
{

// Turns the pointer callbacks of one object into public events, and while the pointer is held
// raises OnPress with the pointer's position every frame once PressInvokeTime has passed.
class EventTriggerListener final : public Behaviour,
                                   public IPointerClickHandler,
                                   public IPointerDownHandler,
                                   public IPointerUpHandler,
                                   public IPointerEnterHandler,
                                   public IPointerExitHandler,
                                   public IInitializePotentialDragHandler,
                                   public IBeginDragHandler,
                                   public IDragHandler,
                                   public IEndDragHandler,
                                   public ISelectHandler,
                                   public IUpdateSelectedHandler
{
    OSTRAND_COMPONENT(EventTriggerListener)
public:
    EventTriggerListener();
    EventTriggerListener(const EventTriggerListener& other);

    // The listener on `go`, added when missing; enabled before it is returned.
    static EventTriggerListener& Get(GameObject& go);

    // The signals carry the event data by reference, so subscribers share one object with the
    // event system and see each other's changes to it, such as Use. Method and signal names differ
    // because a class cannot give both the same name.
    Signal<PointerEventData&> OnClick;
    Signal<PointerEventData&> OnDown;
    Signal<PointerEventData&> OnUp;
    Signal<PointerEventData&> OnEnter;
    Signal<PointerEventData&> OnExit;
    Signal<PointerEventData&> OnInitializePotentialDragged;
    Signal<PointerEventData&> OnBeginDragged;
    Signal<PointerEventData&> OnDragging;
    Signal<PointerEventData&> OnEndDragged;
    Signal<BaseEventData&> OnSelected;
    Signal<BaseEventData&> OnUpdateSelect;
    // Carries only a position, because it is raised from Update, outside the delivery of an event.
    Signal<Vector2> OnPress;

    // The wait before OnPress starts, in the units of Time::DeltaTime. Even at 0 the first update
    // after the down only counts time.
    float PressInvokeTime = 0;

    // Turns false when the pointer leaves the object, even if it is still pressed.
    bool IsDown() const { return m_IsDown; }

    void OnPointerClick(PointerEventData& eventData) override { OnClick.Invoke(eventData); }
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override { OnEnter.Invoke(eventData); }
    void OnPointerExit(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override
    {
        OnInitializePotentialDragged.Invoke(eventData);
    }
    void OnBeginDrag(PointerEventData& eventData) override { OnBeginDragged.Invoke(eventData); }
    // Having this override makes the object the drag target for presses on it, so a drag handler
    // on an ancestor is not reached, even with no subscribers here.
    void OnDrag(PointerEventData& eventData) override { OnDragging.Invoke(eventData); }
    void OnEndDrag(PointerEventData& eventData) override { OnEndDragged.Invoke(eventData); }
    // A press does not select the object; that takes a call to SetSelectedGameObject.
    void OnSelect(BaseEventData& eventData) override { OnSelected.Invoke(eventData); }
    void OnUpdateSelected(BaseEventData& eventData) override { OnUpdateSelect.Invoke(eventData); }

    void Update() override;

private:
    float m_PressTimer = 0;
    bool m_IsDown = false;
    // Remembered from the down, so Update can follow the same pointer between events.
    int m_PointerId = -1;
    Vector2 m_Position;
};

// A synthesized listener node takes hits with a picture of its own.
template <>
struct BindTraits<EventTriggerListener>
{
    static std::string Name() { return "EventTriggerListener"; }
    // Adds the listener without looking for an existing one, so the node should not have one yet.
    static void Build(GameObject& node);
    static EventTriggerListener* Find(GameObject& node) { return node.GetComponent<EventTriggerListener>(); }
};

}  // namespace Ostrand::Platform
