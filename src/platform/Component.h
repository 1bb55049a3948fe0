#pragma once

#include "platform/Object.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace Ostrand::Platform
{

class GameObject;
class Transform;
class CloneMap;

// A part of a scene object. Components are made only by GameObject::AddComponent (or a copy of
// their object); their constructor may already use GetGameObject().
class Component : public Object
{
public:
    Component();
    Component(const Component&);
    ~Component() override;

    GameObject& GetGameObject() const { return *m_GameObject; }
    Transform& GetTransform() const;

    // A copy of this component for a copied object, built with the copy constructor. Runtime
    // listeners are not copied (event lists copy empty); references are fixed by OnCloned.
    virtual std::unique_ptr<Component> CloneComponent() const = 0;
    // After a whole hierarchy was copied: point references into the original at the copy.
    virtual void OnCloned(const CloneMap&) {}

    // Lifecycle, all on the main thread:
    // Awake once, the first time the object is active in the hierarchy (or at once when it is);
    virtual void Awake() {}
    // OnDestroy when the component or its object is destroyed.
    virtual void OnDestroy() {}

protected:
    friend class GameObject;
    friend class Behaviour;
    // Called when the object becomes active or inactive in the hierarchy; Behaviour adds its
    // own enabled flag on top.
    virtual void OnHierarchyActiveChanged(bool /*active*/) {}

private:
    GameObject* m_GameObject;
    bool m_Awoken = false;
    bool m_Destroying = false;
};

// A component that can be enabled and disabled, with enable/disable, start and per-frame hooks.
class Behaviour : public Component
{
public:
    Behaviour() = default;
    Behaviour(const Behaviour&);
    ~Behaviour() override;

    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;
    // On the scene's per-frame list.
    bool WantsUpdates() const { return m_WantsUpdate; }

    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Once, before the first per-frame Update (only for behaviours that asked for updates).
    virtual void Start() {}
    virtual void Update() {}

protected:
    // Subclasses with per-frame work call this in their constructor.
    void RequestUpdates();
    // Leaves the per-frame list until the next RequestUpdates: a behaviour with work only now and
    // then (a pressed button) costs nothing on the frames between.
    void StopUpdates();
    // While idle a behaviour keeps its place among the per-frame hooks but is passed over at no
    // cost, as if its Update returned at once; back from idle it runs in that same place.
    void SetUpdatesIdle(bool idle);
    void OnHierarchyActiveChanged(bool active) override;

private:
    friend class Scene;
    bool m_Enabled = true;
    bool m_WantsUpdate = false;
    bool m_Started = false;
    bool m_EnabledState = false;  // whether OnEnable was the last of the pair to run
    bool m_UpdatesIdle = false;
    bool m_Listed = false;        // on the scene's per-frame list (enabled on an active object)
    std::uint64_t m_Registration = 0;  // when it last asked for updates: its place in the frame
    void SyncEnabledState();
};

// The correspondence of originals to copies while a hierarchy is copied.
class CloneMap
{
public:
    void Add(const Object* original, Object* copy) { m_Map[original] = copy; }
    // The copy of `original` when it lies inside the copied hierarchy, else `original` itself.
    template <class T>
    T* Remap(T* original) const
    {
        auto it = m_Map.find(original);
        return it == m_Map.end() ? original : static_cast<T*>(it->second);
    }

    template <class T>
    ObjectRef<T> Remap(const ObjectRef<T>& original) const
    {
        return ObjectRef<T>(Remap(original.Get()));
    }

private:
    std::unordered_map<const Object*, Object*> m_Map;
};

}  // namespace Ostrand::Platform

// Declares the copy operation of a concrete component through its copy constructor.
#define OSTRAND_COMPONENT(Type)                                                  \
public:                                                                          \
    std::unique_ptr<::Ostrand::Platform::Component> CloneComponent() const override \
    {                                                                            \
        return std::make_unique<Type>(*this);                                    \
    }
