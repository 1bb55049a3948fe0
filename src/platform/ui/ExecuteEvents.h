/*
 * Delivers UI events to components through their handler interfaces. An EventFunction constant
 * names the interface and the method, and the templates deduce the rest from it. Execute sends to
 * one object, while ExecuteHierarchy first climbs to the nearest object that can handle the event.
 * Both rest on the same test of which components may receive events.
 */
#pragma once

#include "platform/GameObject.h"
#include "platform/ui/EventData.h"
#include "platform/ui/EventHandlers.h"

#include <type_traits>
#include <vector>

namespace Ostrand::Platform
{

// One kind of UI event: the handler interface and its method.
template <class Handler, class Data>
struct EventFunction
{
    using HandlerType = Handler;
    using DataType = Data;
    // A pointer to a virtual method, so calling through it reaches the component's override.
    void (Handler::*Method)(Data&);
};

namespace EventFunctions
{
// Each constant ties an interface to its method, so a call such as Execute(target, data,
// PointerEnter) needs no explicit template arguments.
inline constexpr EventFunction<IPointerEnterHandler, PointerEventData> PointerEnter{&IPointerEnterHandler::OnPointerEnter};
inline constexpr EventFunction<IPointerExitHandler, PointerEventData> PointerExit{&IPointerExitHandler::OnPointerExit};
inline constexpr EventFunction<IPointerDownHandler, PointerEventData> PointerDown{&IPointerDownHandler::OnPointerDown};
inline constexpr EventFunction<IPointerUpHandler, PointerEventData> PointerUp{&IPointerUpHandler::OnPointerUp};
inline constexpr EventFunction<IPointerClickHandler, PointerEventData> PointerClick{&IPointerClickHandler::OnPointerClick};
inline constexpr EventFunction<IInitializePotentialDragHandler, PointerEventData> InitializePotentialDrag{
    &IInitializePotentialDragHandler::OnInitializePotentialDrag};
inline constexpr EventFunction<IBeginDragHandler, PointerEventData> BeginDrag{&IBeginDragHandler::OnBeginDrag};
inline constexpr EventFunction<IDragHandler, PointerEventData> Drag{&IDragHandler::OnDrag};
inline constexpr EventFunction<IEndDragHandler, PointerEventData> EndDrag{&IEndDragHandler::OnEndDrag};
inline constexpr EventFunction<IDropHandler, PointerEventData> Drop{&IDropHandler::OnDrop};
inline constexpr EventFunction<IScrollHandler, PointerEventData> Scroll{&IScrollHandler::OnScroll};
inline constexpr EventFunction<ISelectHandler, BaseEventData> Select{&ISelectHandler::OnSelect};
inline constexpr EventFunction<IDeselectHandler, BaseEventData> Deselect{&IDeselectHandler::OnDeselect};
inline constexpr EventFunction<IUpdateSelectedHandler, BaseEventData> UpdateSelected{
    &IUpdateSelectedHandler::OnUpdateSelected};
inline constexpr EventFunction<ISubmitHandler, BaseEventData> Submit{&ISubmitHandler::OnSubmit};
inline constexpr EventFunction<ICancelHandler, BaseEventData> Cancel{&ICancelHandler::OnCancel};
inline constexpr EventFunction<IMoveHandler, AxisEventData> Move{&IMoveHandler::OnMove};
}  // namespace EventFunctions

// Delivery of UI events to the components of an object.
class ExecuteEvents
{
public:
    // The handlers of that kind on `object` that may receive events (behaviours active and enabled).
    template <class Handler>
    static std::vector<Handler*> Handlers(const GameObject& object)
    {
        // Filled in component order, which is also the order of delivery.
        std::vector<Handler*> out;
        for (const auto& c : object.Components())
            if (auto* h = dynamic_cast<Handler*>(c.get()); h && ShouldSendTo(*c))
                out.push_back(h);
        return out;
    }
    template <class Handler>
    static bool CanHandle(const GameObject& object)
    {
        // Applies the same test as Handlers but stops at the first match. The two must agree, or
        // GetEventHandler could pick an object to which Execute then sends nothing.
        for (const auto& c : object.Components())
            if (dynamic_cast<Handler*>(c.get()) && ShouldSendTo(*c))
                return true;
        return false;
    }

    // Sends the event to every handler on `target`; true when there was one.
    template <class Handler, class Data, class Arg>
    static bool Execute(GameObject* target, Arg& data, EventFunction<Handler, Data> function)
    {
        // Arg is deduced apart from Data, so PointerEventData can be passed to a handler that
        // takes BaseEventData. Unrelated data fails to compile.
        static_assert(std::is_base_of_v<Data, Arg>);
        if (target == nullptr)
            return false;
        // The receivers are fixed before the first call. One that an earlier handler disables
        // still gets the event, and a component added meanwhile does not.
        std::vector<ObjectRef<Component>> receivers;
        // The interfaces do not derive from Component, so this is a cast across to the other base
        // of the same object.
        for (Handler* h : Handlers<Handler>(*target))
            receivers.emplace_back(dynamic_cast<Component*>(h));
        for (auto& ref : receivers)
            if (Component* c = ref.Get())  // an earlier handler may have destroyed it
                (dynamic_cast<Handler*>(c)->*function.Method)(data);
        // Tells whether there were receivers, even if some were destroyed before their turn.
        return !receivers.empty();
    }

    // `root` or its nearest ancestor that handles the kind; null when none does.
    template <class Handler>
    static GameObject* GetEventHandler(GameObject* root)
    {
        // The climb starts at the object itself. Objects whose handlers are all disabled are
        // passed over, so an ancestor can take the event instead.
        for (Transform* t = root ? &root->GetTransform() : nullptr; t; t = t->Parent())
            if (CanHandle<Handler>(t->GetGameObject()))
                return &t->GetGameObject();
        return nullptr;
    }
    template <class Handler, class Data>
    static GameObject* GetEventHandler(GameObject* root, EventFunction<Handler, Data>)
    {
        // This overload takes the constant only to deduce the handler type; its value is not used.
        return GetEventHandler<Handler>(root);
    }

    // Sends the event to `root` or the nearest ancestor that handles it; returns that object.
    template <class Handler, class Data, class Arg>
    static GameObject* ExecuteHierarchy(GameObject* root, Arg& data, EventFunction<Handler, Data> function)
    {
        // One object at most gets the event: ancestors above the one found are not told, even when
        // they handle the same kind.
        GameObject* handler = GetEventHandler<Handler>(root);
        if (handler)
            Execute(handler, data, function);
        return handler;
    }

private:
    static bool ShouldSendTo(const Component& c)
    {
        // A behaviour has its own enabled state as well. Other components have none to test here,
        // so the object's activity decides.
        if (const auto* b = dynamic_cast<const Behaviour*>(&c))
            return b->IsActiveAndEnabled();
        return c.GetGameObject().ActiveInHierarchy();
    }
};

}  // namespace Ostrand::Platform
