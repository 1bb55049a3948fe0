#pragma once

#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/TypeName.h"

#include <string>
#include <type_traits>

namespace Ostrand::Platform
{

// How a holder field of type T* is bound and synthesized. The default serves any component:
// its kind name is the class's short name, a synthesized node gets the component, and a node
// matches when it carries one. Widgets that need more structure (a button's picture, a scroll
// view's content) specialise Build; game widgets may specialise it too.
template <class T>
struct BindTraits
{
    static std::string Name()
    {
        const std::string full = TypeName<T>();
        return full.substr(full.rfind('.') + 1);
    }
    static void Build(GameObject& node) { node.AddComponent<T>(); }
    static T* Find(GameObject& node) { return node.GetComponent<T>(); }
};

template <>
struct BindTraits<GameObject>
{
    static std::string Name() { return "GameObject"; }
    static void Build(GameObject&) {}
    static GameObject* Find(GameObject& node) { return &node; }
};

template <>
struct BindTraits<Transform>
{
    static std::string Name() { return "Transform"; }
    static void Build(GameObject&) {}
    static Transform* Find(GameObject& node) { return &node.GetTransform(); }
};

template <>
struct BindTraits<RectTransform>
{
    static std::string Name() { return "RectTransform"; }
    static void Build(GameObject&) {}
    static RectTransform* Find(GameObject& node) { return node.GetRectTransform(); }
};

}  // namespace Ostrand::Platform
