#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

#include <array>
#include <cstdint>
#include <cassert>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Ostrand::Platform
{

class RectTransform;
class Scene;
class Transform;

// Render layers the UI uses: shown windows sit on UI, hidden ones on IgnoreRaycast.
namespace RenderLayer
{
constexpr int Default = 0;
constexpr int TransparentFX = 1;
constexpr int IgnoreRaycast = 2;
constexpr int Water = 4;
constexpr int UI = 5;
}  // namespace RenderLayer

// A scene object: name, tag, render layer, active flag, a transform (plain or rectangle) and
// components found by type. Objects belong to a Scene; they are made with Create/CreateUI or as
// copies (Instantiate) and end with Destroy, which takes effect at the end of the frame.
class GameObject final : public Object
{
public:
    // A new object with a plain transform, under `parent` or at the scene root.
    static GameObject& Create(std::string name, Transform* parent = nullptr);
    // A new object with a RectTransform (UI node).
    static GameObject& CreateUI(std::string name, Transform* parent = nullptr);
    // A deep copy of `original` and its children with all components, placed under `parent` with
    // the original's local values (or keeping its world position when `worldPositionStays`).
    static GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr,
                                   bool worldPositionStays = false);

    // Marks the object for destruction at the end of the frame (Scene::FlushDestroyed); it stays
    // in the hierarchy until then. Null is ignored.
    static void Destroy(GameObject* object);
    // Removes a component at the end of the frame; the transform cannot be removed.
    static void Destroy(Component* component);
    // Destroys at once: children first, OnDisable and OnDestroy of every component, then the memory.
    static void DestroyImmediate(GameObject* object);

    // The first active object of the current scene with that name or path ("Canvas/Desktop").
    static GameObject* Find(std::string_view nameOrPath);
    // The first active object of the current scene with that tag ("MainCanvas").
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_Tag == tag; }
    int Layer() const { return m_Layer; }
    void SetLayer(int layer) { m_Layer = layer; }

    bool ActiveSelf() const { return m_ActiveSelf; }
    bool ActiveInHierarchy() const { return m_ActiveInHierarchy; }
    // Runs OnEnable/OnDisable of the behaviours whose effective state changes, in the subtree.
    void SetActive(bool active);

    // True once Destroy was called; the object goes at the end of the frame.
    bool IsDestroying() const { return m_Destroying; }

    Transform& GetTransform() const { return *m_Transform; }
    // The transform as a rectangle, or null for a plain transform.
    RectTransform* GetRectTransform() const;
    Scene& GetScene() const { return *m_Scene; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args)
    {
        static_assert(std::is_base_of_v<Component, T>);
        static_assert(!std::is_base_of_v<Transform, T>, "the transform comes with the object");
        ConstructionScope scope(this);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }

    // The first component of type T (or derived from it), including the transform. Answers are
    // remembered per type until the object's components change, as raycasts and the layout pass
    // ask the same questions of every node each frame.
    template <class T>
    T* GetComponent() const
    {
        const std::type_info* key = &typeid(T);
        for (int i = 0; i < m_LookupCount; ++i)
            if (m_Lookup[i].first == key)
                return static_cast<T*>(m_Lookup[i].second);
        T* result = nullptr;
        for (const auto& c : m_Components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->m_Destroying)
            {
                result = t;
                break;
            }
        Remember(key, result);
        return result;
    }
    template <class T>
    std::vector<T*> GetComponents() const
    {
        std::vector<T*> out;
        ForEachComponent<T>([&out](T& t) { out.push_back(&t); });
        return out;
    }
    // The same components without building a list, for passes that run every frame. visit must not
    // add or remove components of this object.
    template <class T, class Visit>
    void ForEachComponent(Visit&& visit) const
    {
        for (const auto& c : m_Components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->m_Destroying)
                visit(*t);
    }
    template <class T>
    T& GetOrAddComponent()
    {
        if (T* existing = GetComponent<T>())
            return *existing;
        return AddComponent<T>();
    }
    // Depth first from this object, skipping inactive objects unless asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const
    {
        T* found = nullptr;
        VisitSubtree(includeInactive, [&](const GameObject& go) {
            found = go.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> out;
        ForEachComponentInChildren<T>(includeInactive, [&out](T& t) { out.push_back(&t); });
        return out;
    }
    // The same components, depth first, without building a list (for per-frame passes). visit must
    // not add, remove or reparent objects or components of the subtree.
    template <class T, class Visit>
    void ForEachComponentInChildren(bool includeInactive, Visit&& visit) const
    {
        VisitSubtree(includeInactive, [&](const GameObject& go) {
            go.ForEachComponent<T>(visit);
            return true;
        });
    }
    // This object or its nearest ancestor carrying T.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const
    {
        for (const GameObject* go = this; go; go = go->ParentObject())
            if (includeInactive || go->ActiveInHierarchy())
                if (T* t = go->GetComponent<T>())
                    return t;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

private:
    friend class Component;
    friend class Transform;
    friend class Scene;

    struct ConstructionScope
    {
        explicit ConstructionScope(GameObject* owner);
        ~ConstructionScope();
        GameObject* previous;
    };

    GameObject(Scene& scene, std::string name);
    static GameObject& Make(std::string name, Transform* parent, bool rect);
    void Attach(std::unique_ptr<Component> component);
    GameObject* ParentObject() const;
    void UpdateActiveInHierarchy();
    void NotifyActive(bool active);
    void DestroyComponentNow(Component& component);
    // Calls visit(go) depth first; visit returns false to stop.
    template <class F>
    bool VisitSubtree(bool includeInactive, F&& visit) const;

    Scene* m_Scene;
    std::string m_Name;
    std::string m_Tag = "Untagged";
    int m_Layer = RenderLayer::Default;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = true;
    bool m_Destroying = false;
    Transform* m_Transform = nullptr;
    std::vector<std::unique_ptr<Component>> m_Components;  // [0] is the transform
    // GetComponent answers, a few slots inside the object so that a new object's first questions
    // allocate nothing; when full, the oldest answer makes room (it is only asked again).
    static constexpr int LookupSlots = 6;
    void Remember(const std::type_info* key, void* found) const
    {
        const int slot = m_LookupCount < LookupSlots ? m_LookupCount++ : m_LookupNext;
        m_Lookup[slot] = {key, found};
        if (m_LookupCount == LookupSlots && slot == m_LookupNext)
            m_LookupNext = static_cast<std::uint8_t>((m_LookupNext + 1) % LookupSlots);
    }
    void ForgetLookups() const { m_LookupCount = m_LookupNext = 0; }
    mutable std::array<std::pair<const std::type_info*, void*>, LookupSlots> m_Lookup{};
    mutable std::uint8_t m_LookupCount = 0;
    mutable std::uint8_t m_LookupNext = 0;
};

}  // namespace Ostrand::Platform

#include "platform/Transform.h"

namespace Ostrand::Platform
{

template <class F>
bool GameObject::VisitSubtree(bool includeInactive, F&& visit) const
{
    if (!includeInactive && !m_ActiveInHierarchy)
        return true;
    if (!visit(*this))
        return false;
    for (size_t i = 0; i < m_Transform->ChildCount(); ++i)
        if (!m_Transform->GetChild(i).GetGameObject().VisitSubtree(includeInactive, visit))
            return false;
    return true;
}

}  // namespace Ostrand::Platform
