/*
 * Keeps named triggers and hands animation events to the receivers on the same object. SetTrigger
 * creates a trigger's entry on first use; the other trigger methods only look it up, so asking
 * about an unknown name adds nothing. SendEvent does not touch the triggers: it first gathers the
 * receivers, then calls them in that order.
 */
#include "platform/render/Animator.h"

#include "platform/GameObject.h"
#include "platform/Object.h"

#include <vector>

namespace Ostrand::Platform
{

void Animator::SetTrigger(std::string_view name)
{
    auto it = m_Triggers.find(name);
    if (it == m_Triggers.end())
    {
        it = m_Triggers.emplace(std::string(name), Trigger{}).first;
    }
    it->second.set = true;
    ++it->second.count;
}

void Animator::ResetTrigger(std::string_view name)
{
    if (auto it = m_Triggers.find(name); it != m_Triggers.end())
    {
        // The count stays as it is: set, reset and set again leaves the trigger set with a count
        // of 2.
        it->second.set = false;
    }
}

bool Animator::IsTriggerSet(std::string_view name) const
{
    auto it = m_Triggers.find(name);
    return it != m_Triggers.end() && it->second.set;
}

int Animator::TriggerCount(std::string_view name) const
{
    auto it = m_Triggers.find(name);
    return it == m_Triggers.end() ? 0 : it->second.count;
}

int Animator::SendEvent(std::string_view function)
{
    // A receiver may add or destroy components; deliver to those present now that still live.
    std::vector<ObjectRef<Component>> receivers;
    for (const auto& component : GetGameObject().Components())
    {
        if (dynamic_cast<IAnimationEventReceiver*>(component.get()))
        {
            receivers.emplace_back(component.get());
        }
    }
    int delivered = 0;
    for (auto& ref : receivers)
    {
        // If the first of three gathered receivers destroys the third, the result is 2.
        if (auto* receiver = dynamic_cast<IAnimationEventReceiver*>(ref.Get()))
        {
            receiver->OnAnimationEvent(function);
            ++delivered;
        }
    }
    return delivered;
}

}  // namespace Ostrand::Platform
