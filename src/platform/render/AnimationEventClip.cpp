#include "platform/render/AnimationEventClip.h"

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/render/Animator.h"

#include <array>
#include <vector>

namespace Ostrand::Platform
{

AnimationEventClip::AnimationEventClip()
{
    SetUpdatesIdle(true);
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
    SetUpdatesIdle(true);
    // A receiver may return the object to its pool (disabling this clip) or change its components.
    // An object has a few receivers: they are held on the stack, more than that in a vector.
    constexpr std::size_t Inline = 8;
    std::array<ObjectRef<Component>, Inline> first;
    std::size_t count = 0;
    std::vector<ObjectRef<Component>> more;
    for (const auto& component : GetGameObject().Components())
    {
        if (dynamic_cast<IAnimationEventReceiver*>(component.get()))
        {
            if (count < Inline)
                first[count++] = component.get();
            else
                more.emplace_back(component.get());
        }
    }
    auto fire = [this](const ObjectRef<Component>& ref)
    {
        if (auto* receiver = dynamic_cast<IAnimationEventReceiver*>(ref.Get()))
        {
            receiver->OnAnimationEvent(Function);
        }
    };
    for (std::size_t i = 0; i < count; ++i)
        fire(first[i]);
    for (const auto& ref : more)
        fire(ref);
}

}  // namespace Ostrand::Platform
