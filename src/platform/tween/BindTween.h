#pragma once

#include "platform/Object.h"
#include "platform/tween/TweenEngine.h"

#include <memory>
#include <utility>

namespace Ostrand::Platform::Tweens
{

// A tween on the current engine that reaches a component through a reference that reads null
// once the component is gone, so even a tween inside a sequence never touches a destroyed
// object. The component is the tween's target and its link.
template <class T, class C, class Get, class Set>
TweenerHandle<T> Bind(C& component, const T& to, double duration, Get get, Set set)
{
    ObjectRef<C> ref(&component);
    auto tween = TweenEngine::Current().To<T>(
        [ref, get]() -> T
        {
            C* c = ref.Get();
            return c ? static_cast<T>(get(*c)) : T{};
        },
        [ref, set](const T& value)
        {
            if (C* c = ref.Get())
            {
                set(*c, value);
            }
        },
        to, duration);
    tween->SetTarget(&component).SetLink(component);
    return tween;
}

// The same for a tween kind made here (shapes, rotations): `make(getter, setter)` builds it.
template <class Tween, class V, class C, class Get, class Set, class Make>
std::shared_ptr<Tween> BindWith(C& component, Get get, Set set, Make make)
{
    ObjectRef<C> ref(&component);
    auto tween = make(
        [ref, get]() -> V
        {
            C* c = ref.Get();
            return c ? static_cast<V>(get(*c)) : V{};
        },
        [ref, set](const V& value)
        {
            if (C* c = ref.Get())
            {
                set(*c, value);
            }
        });
    tween->SetTarget(&component).SetLink(component);
    TweenEngine::Current().Add(tween);
    return tween;
}

}  // namespace Ostrand::Platform::Tweens
