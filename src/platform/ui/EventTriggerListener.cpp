/*
 * Forwards pointer callbacks to signals and runs the hold timer: the down callback starts it, up
 * or exit stops it, and Update counts and then raises OnPress.
 */
#include "platform/ui/EventTriggerListener.h"

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"

namespace Ostrand::Platform
{

EventTriggerListener::EventTriggerListener()
{
    RequestUpdates();
}

// A copy keeps its settings; runtime listeners and the press state are not copied.
EventTriggerListener::EventTriggerListener(const EventTriggerListener& other)
    : Behaviour(other), PressInvokeTime(other.PressInvokeTime)
{
    // The copy constructor does not run the default one, so it has to request updates itself.
    RequestUpdates();
}

EventTriggerListener& EventTriggerListener::Get(GameObject& go)
{
    EventTriggerListener& listener = go.GetOrAddComponent<EventTriggerListener>();
    // A disabled listener would be skipped by the event delivery.
    listener.SetEnabled(true);
    return listener;
}

void EventTriggerListener::OnPointerDown(PointerEventData& eventData)
{
    m_PressTimer = 0;
    m_IsDown = true;
    m_PointerId = eventData.PointerId;
    m_Position = eventData.Position;
    OnDown.Invoke(eventData);
}

void EventTriggerListener::OnPointerUp(PointerEventData& eventData)
{
    m_PressTimer = 0;
    m_IsDown = false;
    OnUp.Invoke(eventData);
}

void EventTriggerListener::OnPointerExit(PointerEventData& eventData)
{
    // Leaving the object ends the hold. Coming back does not resume it, as only a new down does.
    m_PressTimer = 0;
    m_IsDown = false;
    OnExit.Invoke(eventData);
}

void EventTriggerListener::Update()
{
    if (!m_IsDown)
    {
        return;
    }
    // Time is added only in frames that do not fire. With a limit of 0.5 and frames of 0.2, the
    // timer reaches 0.6 in the third update and OnPress starts in the fourth.
    if (m_PressTimer > PressInvokeTime)
    {
        if (const EventSystem* system = EventSystem::Current())
        {
            // When the pointer's data is gone, the last known position is used.
            if (const PointerEventData* data = system->GetPointerData(m_PointerId))
            {
                m_Position = data->Position;
            }
        }
        OnPress.Invoke(m_Position);
    }
    else
    {
        m_PressTimer += static_cast<float>(Time::DeltaTime());
    }
}

void BindTraits<EventTriggerListener>::Build(GameObject& node)
{
    // Pointer events need something a raycast can hit.
    node.GetOrAddComponent<Image>();
    node.AddComponent<EventTriggerListener>();
}

}  // namespace Ostrand::Platform
