#include "ui/shell/UIEventPasser.h"

#include "platform/GameObject.h"
#include "platform/ui/EventSystem.h"

#include <utility>

namespace Ostrand::UI
{

using namespace Platform;

namespace
{

EventSystem* SystemOf(const PointerEventData& data)
{
    return data.System() ? data.System() : EventSystem::Current();
}

}  // namespace

template <class Handler, class Data>
void UIEventPasser::Pass(PointerEventData& pointer, PointerEventData& delivered, EventFunction<Handler, Data> function)
{
    if (GameObject* target = Target.Get())
    {
        ExecuteEvents::Execute(target, delivered, function);
        return;
    }
    if (GameObject* dragged = dragGo.Get())
    {
        ExecuteEvents::Execute(dragged, delivered, function);
        return;
    }
    EventSystem* system = SystemOf(pointer);
    if (system == nullptr)
    {
        return;
    }
    // A handler below may raise another event here; the list in use is set aside meanwhile.
    std::vector<RaycastResult> hits;
    std::swap(hits, m_Hits);
    system->RaycastAll(pointer, hits);
    GameObject* current = pointer.PointerCurrentRaycast.Object();
    for (const RaycastResult& hit : hits)
    {
        GameObject* object = hit.Object();
        if (object == nullptr || object == current || object == &GetGameObject())
        {
            continue;
        }
        ExecuteEvents::Execute(object, delivered, function);
    }
    std::swap(hits, m_Hits);
}

void UIEventPasser::OnPointerDown(PointerEventData& eventData)
{
    Pass(eventData, EventFunctions::PointerDown);
}

void UIEventPasser::OnPointerUp(PointerEventData& eventData)
{
    OnUp.Invoke(eventData);
    Pass(eventData, EventFunctions::PointerUp);
}

void UIEventPasser::OnPointerClick(PointerEventData& eventData)
{
    OnClick.Invoke(eventData);
    if ((DisableType & Click) == 0)
    {
        Pass(eventData, EventFunctions::PointerClick);
    }
}

void UIEventPasser::OnPointerEnter(PointerEventData& eventData)
{
    Pass(eventData, EventFunctions::PointerEnter);
}

void UIEventPasser::OnPointerExit(PointerEventData& eventData)
{
    Pass(eventData, EventFunctions::PointerExit);
}

void UIEventPasser::OnInitializePotentialDrag(PointerEventData& eventData)
{
    Pass(eventData, EventFunctions::InitializePotentialDrag);
}

void UIEventPasser::OnBeginDrag(PointerEventData& eventData)
{
    beginDragData = std::make_unique<PointerEventData>(SystemOf(eventData));
    Pass(eventData, EventFunctions::BeginDrag);
    // The forwarded press selected the control beneath (a selectable selects itself on down): the
    // rest of the drag goes to it. The passer itself never becomes its own receiver.
    GameObject* selected = eventData.SelectedObject();
    if (selected != nullptr && selected != &GetGameObject() && (!Target || selected == Target.Get()))
    {
        dragGo = selected;
    }
}

void UIEventPasser::OnDrag(PointerEventData& eventData)
{
    Pass(eventData, EventFunctions::Drag);
}

void UIEventPasser::OnEndDrag(PointerEventData& eventData)
{
    if (OnEndDragFunc && !OnEndDragFunc(eventData))
    {
        // The receiver sees a release carrying nothing, so it cancels the drop. The hits are
        // still looked for where the pointer really is.
        if (!beginDragData)
        {
            beginDragData = std::make_unique<PointerEventData>(SystemOf(eventData));
        }
        PointerEventData empty = *beginDragData;
        Pass(eventData, empty, EventFunctions::EndDrag);
    }
    else
    {
        Pass(eventData, EventFunctions::EndDrag);
    }
    dragGo = nullptr;
    beginDragData.reset();
}

}  // namespace Ostrand::UI
