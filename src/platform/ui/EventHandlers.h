/*
 * Declares one small interface per kind of UI event, each with a single pure virtual method taking
 * that event's data. A component opts in to an event by inheriting its interface, and
 * ExecuteEvents finds it by dynamic_cast.
 */
#pragma once

namespace Ostrand::Platform
{

// Forward declarations are enough, since the handlers take the data by reference only.
class BaseEventData;
class PointerEventData;
struct AxisEventData;

// Components receive UI events by implementing these; the event system finds them on the object
// under the pointer (or its nearest ancestor that has one).
class IEventHandler
{
public:
    virtual ~IEventHandler() = default;
};

// The virtual base gives a component that implements several handlers one shared IEventHandler, so
// converting it to that base stays unambiguous.
#define OSTRAND_EVENT_HANDLER(Name, Method, Data) \
    class Name : public virtual IEventHandler   \
    {                                           \
    public:                                     \
        virtual void Method(Data& eventData) = 0; \
    };

// A new kind also needs a matching constant in EventFunctions before it can be sent.
OSTRAND_EVENT_HANDLER(IPointerEnterHandler, OnPointerEnter, PointerEventData)
OSTRAND_EVENT_HANDLER(IPointerExitHandler, OnPointerExit, PointerEventData)
OSTRAND_EVENT_HANDLER(IPointerDownHandler, OnPointerDown, PointerEventData)
OSTRAND_EVENT_HANDLER(IPointerUpHandler, OnPointerUp, PointerEventData)
OSTRAND_EVENT_HANDLER(IPointerClickHandler, OnPointerClick, PointerEventData)
OSTRAND_EVENT_HANDLER(IInitializePotentialDragHandler, OnInitializePotentialDrag, PointerEventData)
OSTRAND_EVENT_HANDLER(IBeginDragHandler, OnBeginDrag, PointerEventData)
OSTRAND_EVENT_HANDLER(IDragHandler, OnDrag, PointerEventData)
OSTRAND_EVENT_HANDLER(IEndDragHandler, OnEndDrag, PointerEventData)
OSTRAND_EVENT_HANDLER(IDropHandler, OnDrop, PointerEventData)
OSTRAND_EVENT_HANDLER(IScrollHandler, OnScroll, PointerEventData)
OSTRAND_EVENT_HANDLER(ISelectHandler, OnSelect, BaseEventData)
OSTRAND_EVENT_HANDLER(IDeselectHandler, OnDeselect, BaseEventData)
OSTRAND_EVENT_HANDLER(IUpdateSelectedHandler, OnUpdateSelected, BaseEventData)
OSTRAND_EVENT_HANDLER(ISubmitHandler, OnSubmit, BaseEventData)
OSTRAND_EVENT_HANDLER(ICancelHandler, OnCancel, BaseEventData)
OSTRAND_EVENT_HANDLER(IMoveHandler, OnMove, AxisEventData)

#undef OSTRAND_EVENT_HANDLER

}  // namespace Ostrand::Platform
