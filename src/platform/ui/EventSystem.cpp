/*
 * Turns raw pointer calls into UI events. Each call finds or creates the pointer's data, updates
 * its position, raycasts for the topmost object, and sends the resulting events through
 * ExecuteEvents. The data lives on between calls, so a press recorded by PointerDown decides what
 * later moves and the release mean. Within a move or a release, enter and exit come first, then
 * dragging, and on release the up, click or drop, and end of drag. Selection is kept once per
 * system, not per pointer.
 */
#include "platform/ui/EventSystem.h"

#include "platform/GameObject.h"
#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ExecuteEvents.h"

#include <algorithm>

namespace Ostrand::Platform
{

namespace
{
// Head of a chain of live systems, linked through m_Previous.
EventSystem* CurrentSystem = nullptr;

// Orders hits topmost first. Each criterion counts only when those before it tie, so a nearer hit
// beats a farther one with a higher sorting order. Equal hits must give false, as the sort
// requires.
bool Above(const RaycastResult& a, const RaycastResult& b)
{
    if (a.ModuleOrder != b.ModuleOrder)
        return a.ModuleOrder > b.ModuleOrder;
    if (a.Distance != b.Distance)
        return a.Distance < b.Distance;
    if (a.SortingOrder != b.SortingOrder)
        return a.SortingOrder > b.SortingOrder;
    // A child beats its parent, because {0, 1} is a prefix of {0, 1, 4}, and {0, 2} beats both.
    if (a.DrawOrder != b.DrawOrder)
        return a.DrawOrder > b.DrawOrder;  // lexicographic: later in the hierarchy draws on top
    return false;
}

// Ancestors of `object` from itself up, as weak references.
std::vector<ObjectRef<GameObject>> Chain(GameObject* object)
{
    // Weak references let callers walk the chain while handlers destroy objects in it.
    std::vector<ObjectRef<GameObject>> out;
    for (Transform* t = object ? &object->GetTransform() : nullptr; t; t = t->Parent())
        out.emplace_back(&t->GetGameObject());
    return out;
}

bool Contains(const std::vector<ObjectRef<GameObject>>& list, GameObject* object)
{
    return std::any_of(list.begin(), list.end(), [&](const auto& r) { return r.Get() == object; });
}

}  // namespace

// Defined here because the header of the event data only forward declares the event system and the
// raycaster.
GameObject* BaseEventData::SelectedObject() const
{
    return m_System ? m_System->CurrentSelectedGameObject() : nullptr;
}

const ICamera* PointerEventData::EnterEventCamera() const
{
    // The camera of the raycaster behind the latest hit. An empty result has no module, so there
    // is no camera when nothing was hit.
    return PointerCurrentRaycast.Module ? PointerCurrentRaycast.Module->EventCamera() : nullptr;
}

const ICamera* PointerEventData::PressEventCamera() const
{
    return PointerPressRaycast.Module ? PointerPressRaycast.Module->EventCamera() : nullptr;
}

EventSystem::EventSystem() : m_Previous(CurrentSystem)
{
    CurrentSystem = this;
}

EventSystem::~EventSystem()
{
    // A system that is no longer current leaves the newer one in place.
    if (CurrentSystem == this)
        CurrentSystem = m_Previous;
}

EventSystem* EventSystem::Current()
{
    return CurrentSystem;
}

std::vector<RaycastResult> EventSystem::RaycastAll(const PointerEventData& eventData) const
{
    std::vector<RaycastResult> results;
    RaycastAll(eventData, results);
    return results;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const
{
    // Comes before the casts, so that they test rectangles fitted to the present screen size.
    Canvas::FitAllToScreen();
    results.clear();
    const std::vector<BaseRaycaster*> raycasters = BaseRaycaster::All();
    for (const BaseRaycaster* r : raycasters)
        if (r->IsActiveAndEnabled())
            r->Raycast(eventData, results);
    // Stable, so hits that tie on every criterion keep the order in which the raycasters reported
    // them.
    std::stable_sort(results.begin(), results.end(), Above);
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screen) const
{
    // Event data holds a non-const system pointer, hence the cast. This temporary pointer is not
    // entered in m_Pointers.
    PointerEventData data(const_cast<EventSystem*>(this));
    data.Position = screen;
    return RaycastAll(data);
}

RaycastResult EventSystem::RaycastTop(Vector2 screen) const
{
    auto results = RaycastAll(screen);
    return results.empty() ? RaycastResult{} : results.front();
}

void EventSystem::SetSelectedGameObject(GameObject* object)
{
    // Selecting the same object again sends neither deselect nor select.
    if (m_Selected.Get() == object)
        return;
    BaseEventData data(this);
    // The old object is still the selected one while it handles the deselect; the new one is in
    // place before it gets the select. Either may be null, which Execute ignores.
    ExecuteEvents::Execute(m_Selected.Get(), data, EventFunctions::Deselect);
    m_Selected = object;
    ExecuteEvents::Execute(object, data, EventFunctions::Select);
}

PointerEventData& EventSystem::Data(int pointerId, bool& created)
{
    // Indexing adds an empty slot for an unknown id. The created flag tells callers that there is
    // no earlier position to take a delta from.
    auto& slot = m_Pointers[pointerId];
    created = slot == nullptr;
    if (created)
    {
        slot = std::make_unique<PointerEventData>(this);
        slot->PointerId = pointerId;
    }
    return *slot;
}

PointerEventData* EventSystem::GetPointerData(int pointerId) const
{
    // Uses find rather than indexing, so that asking about a pointer does not create it.
    auto it = m_Pointers.find(pointerId);
    return it == m_Pointers.end() ? nullptr : it->second.get();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const
{
    const PointerEventData* data = GetPointerData(pointerId);
    return data && data->PointerEnter.Get() != nullptr;
}

void EventSystem::Raycast(PointerEventData& data)
{
    auto results = RaycastAll(data);
    data.PointerCurrentRaycast = results.empty() ? RaycastResult{} : results.front();
}

void EventSystem::HandleEnterExit(PointerEventData& data, GameObject* newEnter)
{
    // Leaving everything: exit the whole hovered chain.
    if (newEnter == nullptr || data.PointerEnter.Get() == nullptr)
    {
        // Walks a copy, so handlers cannot disturb the iteration. This also runs when the entered
        // object has been destroyed: its surviving ancestors get their exit, and the new chain is
        // then entered afresh.
        for (auto& ref : std::vector<ObjectRef<GameObject>>(data.Hovered))
            ExecuteEvents::Execute(ref.Get(), data, EventFunctions::PointerExit);
        data.Hovered.clear();
        if (newEnter == nullptr)
        {
            data.PointerEnter = nullptr;
            return;
        }
    }
    if (data.PointerEnter.Get() == newEnter)
        return;

    // Exit up to the common ancestor, then enter down from it.
    const auto newChain = Chain(newEnter);
    // The nearest ancestor shared by both chains. Moving from button A to button B in one panel
    // makes the panel common, so A gets an exit, B an enter, and the panel and its ancestors
    // nothing.
    GameObject* common = nullptr;
    for (const auto& ref : Chain(data.PointerEnter.Get()))
        if (Contains(newChain, ref.Get()))
        {
            common = ref.Get();
            break;
        }
    for (const auto& ref : Chain(data.PointerEnter.Get()))
    {
        if (ref.Get() == common)
            break;
        ExecuteEvents::Execute(ref.Get(), data, EventFunctions::PointerExit);
        // Dead references are dropped along with the object just exited.
        std::erase_if(data.Hovered, [&](const auto& h) { return h.Get() == ref.Get() || !h; });
    }
    // Exit handlers still see the old object here, enter handlers the new one.
    data.PointerEnter = newEnter;
    // The chain starts at the new object, so enters go from the innermost object outwards and stop
    // below the common one.
    for (const auto& ref : newChain)
    {
        if (ref.Get() == common)
            break;
        ExecuteEvents::Execute(ref.Get(), data, EventFunctions::PointerEnter);
        data.Hovered.push_back(ref);
    }
}

void EventSystem::PointerDown(int pointerId, Vector2 screen, InputButton button)
{
    bool created = false;
    PointerEventData& data = Data(pointerId, created);
    data.Reset();
    data.Button = button;
    data.Delta = created ? Vector2{} : screen - data.Position;
    data.Position = screen;
    Raycast(data);
    GameObject* over = data.PointerCurrentRaycast.Object();

    data.EligibleForClick = true;
    // The raycasters saw the movement since the last event; the press handlers see none.
    data.Delta = {};
    data.Dragging = false;
    data.UseDragThreshold = true;
    data.PressPosition = screen;
    // Kept for the whole press, so PressEventCamera stays the same while the pointer moves over
    // other objects.
    data.PointerPressRaycast = data.PointerCurrentRaycast;

    // Pressing elsewhere drops the selection.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(over) != m_Selected.Get())
        SetSelectedGameObject(nullptr);
    HandleEnterExit(data, over);

    // Without a down handler the press goes to the nearest click handler, so an object that
    // handles only clicks can still be matched on release.
    GameObject* pressed = ExecuteEvents::ExecuteHierarchy(over, data, EventFunctions::PointerDown);
    if (pressed == nullptr)
        pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // The time is measured from the previous press, not the first. With a limit of 0.3, presses at
    // 1.0, 1.2 and 1.6 count 1, 2 and 1 again.
    if (pressed != nullptr && pressed == data.LastPress.Get() && m_Time - data.ClickTime < MultiClickTime)
        ++data.ClickCount;
    else
        data.ClickCount = 1;
    data.ClickTime = m_Time;
    data.PointerPress = pressed;
    data.RawPointerPress = over;
    // Looked up apart from the press, so a button can take the press while a scrolling parent
    // takes the drag.
    data.PointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    // Sent before any movement, so a handler can still turn off UseDragThreshold, which was reset
    // above.
    if (data.PointerDrag)
        ExecuteEvents::Execute(data.PointerDrag.Get(), data, EventFunctions::InitializePotentialDrag);
}

void EventSystem::PointerMove(int pointerId, Vector2 screen)
{
    bool created = false;
    PointerEventData& data = Data(pointerId, created);
    data.Reset();
    data.Delta = created ? Vector2{} : screen - data.Position;
    data.Position = screen;
    Raycast(data);
    HandleEnterExit(data, data.PointerCurrentRaycast.Object());
    ProcessDrag(data);
}

void EventSystem::ProcessDrag(PointerEventData& data)
{
    // Relies on the caller having set Delta for this event.
    if (!data.PointerDrag || !data.IsPointerMoving())
        return;
    if (!data.Dragging)
    {
        // Measured from the press position, so slow movement adds up. With a threshold of 10, an
        // offset of (6, 8) gives 100 and starts the drag, while (7, 7) gives 98 and waits.
        const Vector2 moved = data.PressPosition - data.Position;
        const float threshold = float(PixelDragThreshold);
        if (!data.UseDragThreshold || moved.x * moved.x + moved.y * moved.y >= threshold * threshold)
        {
            ExecuteEvents::Execute(data.PointerDrag.Get(), data, EventFunctions::BeginDrag);
            data.Dragging = true;
        }
    }
    // The drag target is tested again because its begin handler may have destroyed it. When one
    // object holds both press and drag, its press is kept and a release over it still clicks.
    if (data.Dragging && data.PointerDrag)
    {
        // A drag ends the press: the pressed object gets its release and no click.
        if (data.PointerPress.Get() != data.PointerDrag.Get())
        {
            ExecuteEvents::Execute(data.PointerPress.Get(), data, EventFunctions::PointerUp);
            data.EligibleForClick = false;
            // On later moves this branch runs again but sends nothing, since Execute ignores a
            // null target.
            data.PointerPress = nullptr;
            data.RawPointerPress = nullptr;
        }
        ExecuteEvents::Execute(data.PointerDrag.Get(), data, EventFunctions::Drag);
    }
}

void EventSystem::PointerUp(int pointerId, Vector2 screen)
{
    PointerEventData* existing = GetPointerData(pointerId);
    if (existing == nullptr)
        return;  // no press to end
    PointerEventData& data = *existing;
    data.Reset();
    data.Delta = screen - data.Position;
    data.Position = screen;
    Raycast(data);
    HandleEnterExit(data, data.PointerCurrentRaycast.Object());
    // The last stretch of movement is delivered as a drag before the release ends it.
    ProcessDrag(data);
    Release(data);
    if (pointerId >= 0)
    {
        // A finger leaves the screen with its release.
        HandleEnterExit(data, nullptr);
        // Destroys the pointer's data, so nothing may use it after this. The mouse keeps its entry
        // and goes on hovering.
        m_Pointers.erase(pointerId);
    }
}

void EventSystem::Release(PointerEventData& data)
{
    GameObject* over = data.PointerCurrentRaycast.Object();
    ExecuteEvents::Execute(data.PointerPress.Get(), data, EventFunctions::PointerUp);
    // A click needs the handler now under the pointer to be the object that took the press; a
    // release elsewhere gives only the up. A drop is sent only when there is no click.
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    if (data.PointerPress && data.PointerPress.Get() == clickHandler && data.EligibleForClick)
        ExecuteEvents::Execute(data.PointerPress.Get(), data, EventFunctions::PointerClick);
    else if (data.PointerDrag && data.Dragging)
        ExecuteEvents::ExecuteHierarchy(over, data, EventFunctions::Drop);
    data.EligibleForClick = false;
    // Lets the next press recognise a multi-click. It is null when a drag took the press away.
    data.LastPress = data.PointerPress;
    data.PointerPress = nullptr;
    data.RawPointerPress = nullptr;
    // Comes after the drop, and Dragging is still true for the handlers of both.
    if (data.PointerDrag && data.Dragging)
        ExecuteEvents::Execute(data.PointerDrag.Get(), data, EventFunctions::EndDrag);
    data.Dragging = false;
    data.PointerDrag = nullptr;
}

void EventSystem::Scroll(int pointerId, Vector2 screen, Vector2 delta)
{
    bool created = false;
    PointerEventData& data = Data(pointerId, created);
    data.Reset();
    data.Position = screen;
    data.ScrollDelta = delta;
    Raycast(data);
    ExecuteEvents::ExecuteHierarchy(data.PointerCurrentRaycast.Object(), data, EventFunctions::Scroll);
    // The data outlives this call, so a leftover value would make later events look like
    // scrolling.
    data.ScrollDelta = {};
    // A finger id that was unknown before the scroll has no release to remove it.
    if (created && pointerId >= 0)
        m_Pointers.erase(pointerId);
}

void EventSystem::Submit()
{
    BaseEventData data(this);
    ExecuteEvents::Execute(m_Selected.Get(), data, EventFunctions::Submit);
}

void EventSystem::Update(double unscaledDeltaTime)
{
    // The only place the click clock moves. Without these calls, repeated presses of one object
    // would all count as one multi-click.
    m_Time += unscaledDeltaTime;
    BaseEventData data(this);
    ExecuteEvents::Execute(m_Selected.Get(), data, EventFunctions::UpdateSelected);
}

}  // namespace Ostrand::Platform
