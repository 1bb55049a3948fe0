#include "core/util/AnimationCallBack.h"

#include <utility>

#include "platform/GameObject.h"

namespace Ostrand::Game
{

void AnimationCallBack::OnAnimationEvent(std::string_view function)
{
    if (function == "AnimCallBack1")
        AnimCallBack1();
    else if (function == "AnimCallBack2")
        AnimCallBack2();
    else if (function == "AnimCallBack3")
        AnimCallBack3();
    else if (function == "AnimCallBack4")
        AnimCallBack4();
    else if (function == "AnimCallBack5")
        AnimCallBack5();
}

void AnimationCallBack::Run(std::function<void()>& action, std::function<void(Platform::GameObject*)>* withGo)
{
    // Copied (or taken) first: an action may set the slot again, or return this object to a pool.
    auto first = ClearAfterInvoke ? std::exchange(action, nullptr) : action;
    std::function<void(Platform::GameObject*)> second;
    if (withGo != nullptr)
    {
        second = ClearAfterInvoke ? std::exchange(*withGo, nullptr) : *withGo;
    }
    if (first)
    {
        first();
    }
    if (second)
    {
        second(&GetGameObject());
    }
}

}  // namespace Ostrand::Game
