/*
 * Creates, activates, clones and destroys game objects, and decides when their components' hooks
 * run. Awake is put off until an object is first active in the hierarchy; m_Awoken keeps it from
 * running twice and limits OnDestroy to awoken components. Hooks may call back into these methods,
 * so flags are set before hooks run, and lists are copied, walked by index or searched again. The
 * transform is kept as the first component, and cloning and destruction depend on that position.
 */
#include "platform/GameObject.h"

#include <algorithm>
#include <array>

#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Transform.h"
#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <cassert>

namespace Ostrand::Platform
{

GameObject::GameObject(Scene& scene, std::string name) : m_Scene(&scene), m_Name(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject& GameObject::Make(std::string name, Transform* parent, bool rect)
{
    Scene& scene = parent ? parent->GetGameObject().GetScene() : Scene::Current();
    GameObject& go = scene.Adopt(std::unique_ptr<GameObject>(new GameObject(scene, std::move(name))));
    {
        ConstructionScope scope(&go);
        std::unique_ptr<Transform> transform =
            rect ? std::make_unique<RectTransform>() : std::make_unique<Transform>();
        go.m_Transform = transform.get();
        // The transform does not go through Attach, so it is marked here; otherwise a later
        // activation would call Awake on it.
        transform->m_Awoken = true;
        go.m_Components.push_back(std::move(transform));
    }
    scene.m_Roots.push_back(go.m_Transform);
    go.m_Transform->m_SiblingHint = scene.m_Roots.size() - 1;
    if (parent)
        go.m_Transform->SetParent(parent, false);
    return go;
}

GameObject& GameObject::Create(std::string name, Transform* parent)
{
    return Make(std::move(name), parent, false);
}

GameObject& GameObject::CreateUI(std::string name, Transform* parent)
{
    return Make(std::move(name), parent, true);
}

RectTransform* GameObject::GetRectTransform() const
{
    return m_Transform->AsRect();
}

GameObject* GameObject::ParentObject() const
{
    Transform* parent = m_Transform->Parent();
    return parent ? &parent->GetGameObject() : nullptr;
}

// The component joins the list before its hooks run. On an inactive object no hook runs here, and
// NotifyActive calls Awake when the object first becomes active.
void GameObject::Attach(std::unique_ptr<Component> component)
{
    Component& c = *component;
    m_Components.push_back(std::move(component));
    ForgetLookups();
    if (m_ActiveInHierarchy)
    {
        c.m_Awoken = true;
        c.Awake();
        c.OnHierarchyActiveChanged(true);
    }
}

void GameObject::SetActive(bool active)
{
    if (m_ActiveSelf == active)
        return;
    m_ActiveSelf = active;
    // Marked before the hooks run, which may destroy the object.
    GameObject* parent = ParentObject();
    // Compares the state the object is about to have with the one it has, so a switch hidden by an
    // inactive parent causes no layout work.
    if (m_ActiveInHierarchy != (active && (parent == nullptr || parent->m_ActiveInHierarchy)))
        LayoutRebuilder::MarkLayoutForRebuild(*m_Transform);
    UpdateActiveInHierarchy();
}

void GameObject::UpdateActiveInHierarchy()
{
    GameObject* parent = ParentObject();
    const bool now = m_ActiveSelf && (parent == nullptr || parent->m_ActiveInHierarchy);
    // An unchanged result ends the walk here, so a child switched off by itself keeps its whole
    // subtree untouched when its parent changes.
    if (now == m_ActiveInHierarchy)
        return;
    // Stored before the hooks run, so that NotifyActive can tell when a hook has switched the
    // object again.
    m_ActiveInHierarchy = now;
    NotifyActive(now);
    // Callbacks may reparent children; walk a copy (on the stack for the usual few children, so
    // showing and hiding parts of a view does not allocate).
    const std::vector<Transform*>& live = m_Transform->Children();
    constexpr size_t InlineChildren = 16;
    if (live.size() <= InlineChildren)
    {
        std::array<Transform*, InlineChildren> children;  // the first `count` are filled below
        const size_t count = live.size();
        std::copy(live.begin(), live.end(), children.begin());
        // Children that a callback has moved to another parent are skipped, since this object's
        // state no longer applies to them.
        for (size_t i = 0; i < count; ++i)
            if (children[i]->Parent() == m_Transform)
                children[i]->GetGameObject().UpdateActiveInHierarchy();
        return;
    }
    const std::vector<Transform*> children = live;
    for (Transform* child : children)
        if (child->Parent() == m_Transform)
            child->GetGameObject().UpdateActiveInHierarchy();
}

void GameObject::NotifyActive(bool active)
{
    // Indexes, since a hook may add components.
    for (size_t i = 0; i < m_Components.size(); ++i)
    {
        Component& c = *m_Components[i];
        if (c.m_Destroying)
            continue;
        if (active && !c.m_Awoken)
        {
            // Set before the call, so an Awake that switches the object off and on does not run a
            // second time.
            c.m_Awoken = true;
            c.Awake();
        }
        if (m_ActiveInHierarchy != active)
            return;  // a hook switched the object again; that call notified the rest
        c.OnHierarchyActiveChanged(active);
    }
}

void GameObject::Destroy(GameObject* object)
{
    if (object == nullptr || object->m_Destroying)
        return;
    object->m_Destroying = true;
    object->m_Scene->MarkForDestroy(*object);
}

void GameObject::Destroy(Component* component)
{
    if (component == nullptr)
        return;
    assert(dynamic_cast<Transform*>(component) == nullptr && "a transform cannot be removed");
    if (dynamic_cast<Transform*>(component) != nullptr)
        return;
    component->GetGameObject().m_Scene->MarkForDestroy(*component);
}

void GameObject::DestroyComponentNow(Component& component)
{
    auto it = std::find_if(m_Components.begin(), m_Components.end(),
                           [&](const auto& c) { return c.get() == &component; });
    if (it == m_Components.end() || component.m_Destroying)
        return;
    // Flagged first, so a hook that asks for the same removal returns at the check above and
    // NotifyActive passes the component over.
    component.m_Destroying = true;
    ForgetLookups();
    component.OnHierarchyActiveChanged(false);
    if (component.m_Awoken)
        component.OnDestroy();
    // Hooks may have changed the list; find it again.
    it = std::find_if(m_Components.begin(), m_Components.end(), [&](const auto& c) { return c.get() == &component; });
    if (it != m_Components.end())
        m_Components.erase(it);
    ForgetLookups();
}

void GameObject::DestroyImmediate(GameObject* object)
{
    // Destroy may already have set the object's own flag, so that flag cannot serve as the guard.
    // The transform's flag, set below, marks a destruction in progress.
    if (object == nullptr || object->m_Components.empty() || object->m_Components[0]->m_Destroying)
        return;
    object->m_Destroying = true;
    Transform& transform = *object->m_Transform;
    transform.m_Destroying = true;  // guards against re-entry from the hooks below
    while (!transform.m_Children.empty())
        DestroyImmediate(&transform.m_Children.back()->GetGameObject());
    // Runs from the last component down to index 1, leaving out the transform at 0, which gets no
    // hooks here. With three components it visits 2 and then 1. The loop flags components but
    // leaves them in the list.
    for (size_t i = object->m_Components.size(); i-- > 1;)
    {
        Component& c = *object->m_Components[i];
        if (c.m_Destroying)
            continue;
        c.m_Destroying = true;
        object->ForgetLookups();
        c.OnHierarchyActiveChanged(false);
        if (c.m_Awoken)
            c.OnDestroy();
    }
    // Children made by the hooks go too.
    while (!transform.m_Children.empty())
        DestroyImmediate(&transform.m_Children.back()->GetGameObject());
    transform.DetachFromParent();
    object->m_Scene->Release(*object);
}

GameObject* GameObject::Find(std::string_view nameOrPath)
{
    return Scene::Current().Find(nameOrPath);
}

GameObject* GameObject::FindWithTag(std::string_view tag)
{
    return Scene::Current().FindWithTag(tag);
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag)
{
    return Scene::Current().FindAllWithTag(tag);
}

// Works in three passes: copy the whole tree, call OnCloned on the new components, then attach to
// the parent and activate. With no parent the copy goes to the current scene's roots.
GameObject& GameObject::Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays)
{
    Scene& scene = parent ? parent->GetGameObject().GetScene() : Scene::Current();
    CloneMap map;
    std::vector<GameObject*> made;

    // Builds the copies inactive and unawoken, so no hook sees a half-made hierarchy.
    struct Builder
    {
        Scene& scene;
        CloneMap& map;
        std::vector<GameObject*>& made;
        GameObject& Copy(const GameObject& source, Transform* into)
        {
            GameObject& go = scene.Adopt(std::unique_ptr<GameObject>(new GameObject(scene, source.m_Name)));
            made.push_back(&go);
            map.Add(&source, &go);
            go.m_Tag = source.m_Tag;
            go.m_Layer = source.m_Layer;
            go.m_ActiveSelf = source.m_ActiveSelf;
            // Left false whatever the source had, so a later update sees a change and runs the
            // hooks.
            go.m_ActiveInHierarchy = false;
            {
                ConstructionScope scope(&go);
                for (const auto& c : source.m_Components)
                {
                    if (c->m_Destroying)
                        continue;
                    std::unique_ptr<Component> copy = c->CloneComponent();
                    map.Add(c.get(), copy.get());
                    go.m_Components.push_back(std::move(copy));
                }
            }
            // Relies on the source's transform being first in its list and not under destruction,
            // since flagged components were skipped above.
            go.m_Transform = static_cast<Transform*>(go.m_Components[0].get());
            go.m_Transform->m_Awoken = true;
            go.m_Transform->m_Parent = into;
            // Linked by hand and not through SetParent, which can activate objects.
            auto& siblings = into ? into->m_Children : scene.m_Roots;
            siblings.push_back(go.m_Transform);
            go.m_Transform->m_SiblingHint = siblings.size() - 1;
            for (Transform* child : source.m_Transform->m_Children)
                if (!child->GetGameObject().m_Destroying)
                    Copy(child->GetGameObject(), go.m_Transform);
            return go;
        }
    };
    Builder builder{scene, map, made};
    // The copy is built as a root, so copying under a parent inside the original does not add to
    // the tree while it is being walked.
    GameObject& copy = builder.Copy(original, nullptr);

    // Waits until all copies exist, so the map is complete and also covers objects copied later in
    // the walk.
    for (GameObject* go : made)
        for (const auto& c : go->m_Components)
            c->OnCloned(map);

    Transform& t = *copy.m_Transform;
    t.SetParent(parent, false);
    if (worldPositionStays)
    {
        const Transform& source = *original.m_Transform;
        t.SetPosition(source.Position());
        t.SetEulerAngles(source.EulerAngles());
        Vector3 lossy = source.LossyScale();
        Vector3 parentScale = parent ? parent->LossyScale() : Vector3::One();
        // A parent scale of 0 cannot be divided out, so that axis keeps the world value; otherwise
        // a world scale of 6 under a parent of 2 gives a local 3.
        auto divide = [](float a, float b) { return b == 0 ? a : a / b; };
        t.SetLocalScale({divide(lossy.x, parentScale.x), divide(lossy.y, parentScale.y), divide(lossy.z, parentScale.z)});
    }
    // SetParent activated the root when needed; a root left at the scene root activates here.
    LayoutRebuilder::MarkLayoutForRebuild(t);
    copy.UpdateActiveInHierarchy();
    return copy;
}

}  // namespace Ostrand::Platform
