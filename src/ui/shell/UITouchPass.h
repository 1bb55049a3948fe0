#pragma once

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ui/EventData.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/ExecuteEvents.h"

#include <vector>

namespace Ostrand::UI
{

// Lets the events it receives through to what lies beneath: each one goes to the first object
// under the pointer that handles it (an object that blocks hits without handling stops it), or,
// with PassAll, to every one of them. A drag stays with the object that took its start.
class UITouchPass final : public Platform::Behaviour,
                          public Platform::IPointerClickHandler,
                          public Platform::IPointerDownHandler,
                          public Platform::IPointerUpHandler,
                          public Platform::IPointerEnterHandler,
                          public Platform::ISelectHandler,
                          public Platform::IDeselectHandler,
                          public Platform::ISubmitHandler,
                          public Platform::IMoveHandler,
                          public Platform::IInitializePotentialDragHandler,
                          public Platform::IBeginDragHandler,
                          public Platform::IDragHandler,
                          public Platform::IEndDragHandler,
                          public Platform::IScrollHandler
{
    OSTRAND_COMPONENT(UITouchPass)
public:
    UITouchPass() = default;
    UITouchPass(const UITouchPass& other) : Behaviour(other), PassAll(other.PassAll) {}

    bool PassAll = false;

    Platform::GameObject* DragReceiver() const { return m_DragReceiver.Get(); }

    void OnPointerClick(Platform::PointerEventData& eventData) override;
    void OnPointerDown(Platform::PointerEventData& eventData) override;
    void OnPointerUp(Platform::PointerEventData& eventData) override;
    void OnPointerEnter(Platform::PointerEventData& eventData) override;
    void OnSelect(Platform::BaseEventData& eventData) override;
    void OnDeselect(Platform::BaseEventData& eventData) override;
    void OnSubmit(Platform::BaseEventData& eventData) override;
    void OnMove(Platform::AxisEventData& eventData) override;
    void OnInitializePotentialDrag(Platform::PointerEventData& eventData) override;
    void OnBeginDrag(Platform::PointerEventData& eventData) override;
    void OnDrag(Platform::PointerEventData& eventData) override;
    void OnEndDrag(Platform::PointerEventData& eventData) override;
    void OnScroll(Platform::PointerEventData& eventData) override;

private:
    // The object that took the event, or none.
    template <class Handler, class Data, class Arg>
    Platform::GameObject* Pass(Arg& eventData, Platform::EventFunction<Handler, Data> function);

    Platform::ObjectRef<Platform::GameObject> m_DragReceiver;
    std::vector<Platform::RaycastResult> result;
};

}  // namespace Ostrand::UI
