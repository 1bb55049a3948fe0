#pragma once

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Signal.h"
#include "platform/ui/EventData.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/ExecuteEvents.h"

#include <functional>
#include <memory>
#include <vector>

namespace Ostrand::UI
{

// On an overlay (the tutorial's highlight and drag holes): watches the pointer events it receives
// and forwards each one to a fixed target, or to every object beneath it, so the control under the
// hole still works while the overlay sees the tap or the drag.
class UIEventPasser final : public Platform::Behaviour,
                            public Platform::IPointerDownHandler,
                            public Platform::IPointerUpHandler,
                            public Platform::IPointerClickHandler,
                            public Platform::IPointerEnterHandler,
                            public Platform::IPointerExitHandler,
                            public Platform::IInitializePotentialDragHandler,
                            public Platform::IBeginDragHandler,
                            public Platform::IDragHandler,
                            public Platform::IEndDragHandler
{
    OSTRAND_COMPONENT(UIEventPasser)
public:
    // Flags of DisableType. Up is accepted but pointer up is always forwarded: a control that
    // received the down must get its up, or it would stay pressed.
    enum EventType : int
    {
        None = 0,
        Click = 1,
        Up = 2,
    };

    UIEventPasser() = default;
    // A copy keeps the settings; listeners and a drag in progress stay with the original.
    UIEventPasser(const UIEventPasser& other) : Behaviour(other), Target(other.Target), DisableType(other.DisableType)
    {
    }
    void OnCloned(const Platform::CloneMap& map) override { Target = map.Remap(Target); }

    // The fixed receiver; none: the objects beneath.
    Platform::ObjectRef<Platform::GameObject> Target;
    int DisableType = None;

    Platform::Signal<Platform::PointerEventData&> OnClick;
    Platform::Signal<Platform::PointerEventData&> OnUp;
    // Answers whether a drag may drop where it ended; false hands the receiver an empty release.
    std::function<bool(Platform::PointerEventData&)> OnEndDragFunc;

    Platform::GameObject* DragGo() const { return dragGo.Get(); }

    void OnPointerDown(Platform::PointerEventData& eventData) override;
    void OnPointerUp(Platform::PointerEventData& eventData) override;
    void OnPointerClick(Platform::PointerEventData& eventData) override;
    void OnPointerEnter(Platform::PointerEventData& eventData) override;
    void OnPointerExit(Platform::PointerEventData& eventData) override;
    void OnInitializePotentialDrag(Platform::PointerEventData& eventData) override;
    void OnBeginDrag(Platform::PointerEventData& eventData) override;
    void OnDrag(Platform::PointerEventData& eventData) override;
    void OnEndDrag(Platform::PointerEventData& eventData) override;

private:
    // Forwards `delivered` for the pointer of `pointer` (they differ for an emptied release).
    template <class Handler, class Data>
    void Pass(Platform::PointerEventData& pointer, Platform::PointerEventData& delivered,
              Platform::EventFunction<Handler, Data> function);
    template <class Handler, class Data>
    void Pass(Platform::PointerEventData& eventData, Platform::EventFunction<Handler, Data> function)
    {
        Pass(eventData, eventData, function);
    }

    Platform::ObjectRef<Platform::GameObject> dragGo;
    std::unique_ptr<Platform::PointerEventData> beginDragData;
    std::vector<Platform::RaycastResult> m_Hits;
};

}  // namespace Ostrand::UI
