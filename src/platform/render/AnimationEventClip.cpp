#include "platform/render/AnimationEventClip.h"

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/render/Animator.h"

#include <vector>

namespace Ostrand::Platform
{

AnimationEventClip::AnimationEventClip()
{
    RequestUpdates();
}

void AnimationEventClip::Update()
{
    if (m_Time < 0.0f)
    {
        return;
    }
    m_Time += static_cast<float>(Time::DeltaTime()) * Speed;
    if (m_Time < Length)
    {
        return;
    }
    m_Time = -1.0f;
    // A receiver may return the object to its pool (disabling this clip) or change its components.
    std::vector<ObjectRef<Component>> receivers;
    for (const auto& component : GetGameObject().Components())
    {
        if (dynamic_cast<IAnimationEventReceiver*>(component.get()))
        {
            receivers.emplace_back(component.get());
        }
    }
    for (auto& ref : receivers)
    {
        if (auto* receiver = dynamic_cast<IAnimationEventReceiver*>(ref.Get()))
        {
            receiver->OnAnimationEvent(Function);
        }
    }
}

}  // namespace Ostrand::Platform
