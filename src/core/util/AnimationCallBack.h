#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "platform/Component.h"
#include "platform/render/Animator.h"

namespace Ostrand::Platform
{
class GameObject;
}

namespace Ostrand::Game
{

// Relays the animation events "AnimCallBack1" to "AnimCallBack5" of its object's clips to stored
// actions: events 1 to 3 run their action, then their object action with this object; 4 and 5 their
// action only. With ClearAfterInvoke each slot is emptied before it runs, so a callback fires once.
class AnimationCallBack final : public Platform::Behaviour, public Platform::IAnimationEventReceiver
{
    OSTRAND_COMPONENT(AnimationCallBack)
public:
    AnimationCallBack() = default;
    // A copy (a template instantiated) has no actions.
    AnimationCallBack(const AnimationCallBack& other) : Behaviour(other), ClearAfterInvoke(other.ClearAfterInvoke) {}

    bool ClearAfterInvoke = true;
    std::function<void()> Callback1, Callback2, Callback3, Callback4, Callback5;
    std::function<void(Platform::GameObject*)> CallbackWithGo1, CallbackWithGo2, CallbackWithGo3;

    void AnimCallBack1() { Run(Callback1, &CallbackWithGo1); }
    void AnimCallBack2() { Run(Callback2, &CallbackWithGo2); }
    void AnimCallBack3() { Run(Callback3, &CallbackWithGo3); }
    void AnimCallBack4() { Run(Callback4, nullptr); }
    void AnimCallBack5() { Run(Callback5, nullptr); }

    void OnAnimationEvent(std::string_view function) override;

private:
    void Run(std::function<void()>& action, std::function<void(Platform::GameObject*)>* withGo);
};

}  // namespace Ostrand::Game
