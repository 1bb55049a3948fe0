#include "platform/render/Animator.h"

#include "platform/GameObject.h"
#include "platform/Object.h"

#include <vector>

namespace Ostrand::Platform
{

void Animator::SetTrigger(std::string_view name)
{
    m_Triggers.insert(std::string(name));
    ++m_TriggerCounts[std::string(name)];
}

int Animator::TriggerCount(std::string_view name) const
{
    auto it = m_TriggerCounts.find(name);
    return it == m_TriggerCounts.end() ? 0 : it->second;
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
        if (auto* receiver = dynamic_cast<IAnimationEventReceiver*>(ref.Get()))
        {
            receiver->OnAnimationEvent(function);
            ++delivered;
        }
    }
    return delivered;
}

}  // namespace Ostrand::Platform
