/*
 * Forwards the input events that reach this component to what lies under the pointer. Most
 * handlers give their event to Pass, which raycasts at the pointer and walks the hits in the order
 * they come back. Drags differ: the receiver found at the potential drag is kept in
 * m_DragReceiver, and the drag, end and scroll events go straight to it without a new search.
 */
#include "ui/shell/UITouchPass.h"

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

#include <type_traits>
#include <utility>

namespace Ostrand::UI
{

using namespace Platform;

namespace
{

// An object with no Graphic, or with its raycast target off, lets the search go on below it.
bool BlocksHits(const GameObject& object)
{
    const Graphic* graphic = object.GetComponent<Graphic>();
    return graphic != nullptr && graphic->RaycastTarget();
}

}  // namespace

// Returns the object that took the event, or null. Example with PassAll off: if the hits are this
// overlay, a raycast picture with no handler and a button, the overlay is skipped as excluded, the
// picture ends the search and the button gets nothing.
template <class Handler, class Data, class Arg>
GameObject* UITouchPass::Pass(Arg& eventData, EventFunction<Handler, Data> function)
{
    // Events without a pointer (select, submit, move) are looked for under the pointer that was
    // in use: the mouse, else the first finger.
    const PointerEventData* pointer = nullptr;
    EventSystem* system = eventData.System() ? eventData.System() : EventSystem::Current();
    if constexpr (std::is_base_of_v<PointerEventData, Arg>)
    {
        pointer = &eventData;
    }
    else if (system != nullptr)
    {
        pointer = system->GetPointerData(-1);
        if (pointer == nullptr)
        {
            pointer = system->GetPointerData(0);
        }
    }
    if (system == nullptr || pointer == nullptr)
    {
        return nullptr;
    }

    // The object the pointer already hit is left out, or it would be handed the same event a
    // second time.
    GameObject* excluded = pointer->PointerCurrentRaycast.Object();
    if (excluded == nullptr)
    {
        excluded = pointer->PointerDrag.Get();
    }
    // A handler below may raise another event here; the list in use is set aside meanwhile.
    std::vector<RaycastResult> hits;
    std::swap(hits, result);
    system->RaycastAll(*pointer, hits);

    GameObject* taken = nullptr;
    for (const RaycastResult& hit : hits)
    {
        GameObject* object = hit.Object();
        if (object == nullptr || object == excluded)
        {
            continue;
        }
        GameObject* handler = ExecuteEvents::GetEventHandler<Handler>(object);
        const bool forwarder = handler != nullptr && handler->GetComponent<UITouchPass>() != nullptr;
        if (PassAll)
        {
            // In this mode nothing stops the walk and taken stays null, so a potential drag leaves
            // no receiver behind.
            if (handler != nullptr && !forwarder)
            {
                ExecuteEvents::Execute(handler, eventData, function);
            }
            continue;
        }
        if (handler != nullptr)
        {
            // Another pass-through below answers for itself and everything under it.
            if (!forwarder && ExecuteEvents::Execute(handler, eventData, function))
            {
                taken = handler;
            }
            break;
        }
        if (BlocksHits(*object))
        {
            break;
        }
    }
    std::swap(hits, result);
    return taken;
}

void UITouchPass::OnPointerClick(PointerEventData& eventData)
{
    Pass(eventData, EventFunctions::PointerClick);
}

void UITouchPass::OnPointerDown(PointerEventData& eventData)
{
    Pass(eventData, EventFunctions::PointerDown);
    if (Input::GetButtonDown("Submit"))
    {
        // Submit goes to the object the pointer itself hit, not to one below it.
        ExecuteEvents::Execute(eventData.PointerCurrentRaycast.Object(), eventData, EventFunctions::Submit);
    }
}

void UITouchPass::OnPointerUp(PointerEventData& eventData)
{
    Pass(eventData, EventFunctions::PointerUp);
}

void UITouchPass::OnPointerEnter(PointerEventData& eventData)
{
    Pass(eventData, EventFunctions::PointerEnter);
}

void UITouchPass::OnSelect(BaseEventData& eventData)
{
    Pass(eventData, EventFunctions::Select);
}

void UITouchPass::OnDeselect(BaseEventData& eventData)
{
    Pass(eventData, EventFunctions::Deselect);
}

void UITouchPass::OnSubmit(BaseEventData& eventData)
{
    Pass(eventData, EventFunctions::Submit);
}

void UITouchPass::OnMove(AxisEventData& eventData)
{
    Pass(eventData, EventFunctions::Move);
}

void UITouchPass::OnInitializePotentialDrag(PointerEventData& eventData)
{
    // Chosen once, before the drag begins, so the drag stays with its receiver even when the
    // pointer moves off it.
    m_DragReceiver = Pass(eventData, EventFunctions::InitializePotentialDrag);
}

void UITouchPass::OnBeginDrag(PointerEventData& eventData)
{
    Pass(eventData, EventFunctions::BeginDrag);
}

void UITouchPass::OnDrag(PointerEventData& eventData)
{
    ExecuteEvents::Execute(m_DragReceiver.Get(), eventData, EventFunctions::Drag);
}

void UITouchPass::OnEndDrag(PointerEventData& eventData)
{
    ExecuteEvents::Execute(m_DragReceiver.Get(), eventData, EventFunctions::EndDrag);
    // Forgotten here so that a later scroll does not reach the receiver of a finished drag.
    m_DragReceiver = nullptr;
}

void UITouchPass::OnScroll(PointerEventData& eventData)
{
    ExecuteEvents::Execute(m_DragReceiver.Get(), eventData, EventFunctions::Scroll);
}

}  // namespace Ostrand::UI
