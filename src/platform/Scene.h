#pragma once

#include "platform/Object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Ostrand::Platform
{

class Behaviour;
class Component;
class GameObject;
class Transform;

// Owns the scene objects. One scene is current: a new Scene becomes current for its lifetime
// (tests make their own); without one a default scene is made on first use. Each frame the engine
// runs Update (start and per-frame hooks of behaviours) and, at the end, FlushDestroyed.
class Scene
{
public:
    explicit Scene(std::string name = "Main");
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    static Scene& Current();

    const std::string& Name() const { return m_Name; }
    const std::vector<Transform*>& Roots() const { return m_Roots; }
    size_t ObjectCount() const { return m_Objects.size(); }

    // Start hooks due, then the per-frame hooks of active and enabled behaviours, in the order they
    // asked for updates; each is judged at its turn. Behaviours that ask during the pass (again,
    // after leaving) take part from the next frame.
    void Update();
    // Destroys what Destroy marked during the frame.
    void FlushDestroyed();

    GameObject* Find(std::string_view nameOrPath) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;

private:
    friend class GameObject;
    friend class Behaviour;
    friend class Transform;

    GameObject& Adopt(std::unique_ptr<GameObject> object);
    void Release(GameObject& object);
    void MarkForDestroy(GameObject& object);
    void MarkForDestroy(Component& component);
    void RegisterUpdates(Behaviour& behaviour);
    void UnregisterUpdates(Behaviour& behaviour);
    // After a registered behaviour's enabled flag or its object's hierarchy state changed: on the
    // per-frame list while it is enabled on an active object.
    void RefreshUpdates(Behaviour& behaviour);
    void List(Behaviour& behaviour);
    void Unlist(Behaviour& behaviour);
    std::vector<Behaviour*>::iterator FindPlace(const Behaviour& behaviour);

    std::string m_Name;
    Scene* m_Previous;
    std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> m_Objects;
    std::vector<Transform*> m_Roots;
    // The registered behaviours that are enabled on an active object, by registration number: a
    // frame walks only those that can run, so pooled (inactive) objects cost nothing. A pass walks
    // it by index; edits made meanwhile move m_Cursor so that the walk goes on where it was.
    std::vector<Behaviour*> m_Updatables;
    std::uint64_t m_NextRegistration = 0;
    size_t m_Cursor = 0;     // the next index the pass under way looks at
    size_t m_Unstarted = 0;  // listed behaviours whose Start has not run
    std::vector<ObjectRef<GameObject>> m_PendingObjects;
    std::vector<ObjectRef<Component>> m_PendingComponents;
    bool m_Updating = false;
    bool m_TearingDown = false;
};

}  // namespace Ostrand::Platform
