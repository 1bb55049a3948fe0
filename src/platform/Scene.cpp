/*
 * Owns the game objects of a scene, runs their behaviours once a frame and destroys marked objects
 * later, in FlushDestroyed. Behaviours that want updates sit in a list sorted by registration
 * number; RefreshUpdates moves them in and out, and List and Unlist keep the cursor of a running
 * Update in step. Scenes form a stack through m_Previous, with the latest one current. The
 * searches at the end walk the roots depth first and pass over inactive subtrees.
 */
#include "platform/Scene.h"

#include "platform/GameObject.h"
#include "platform/Transform.h"

#include <algorithm>
#include <cassert>

namespace Ostrand::Platform
{

namespace
{
Scene* CurrentScene = nullptr;
}  // namespace

Scene::Scene(std::string name) : m_Name(std::move(name)), m_Previous(CurrentScene)
{
    CurrentScene = this;
}

Scene::~Scene()
{
    m_TearingDown = true;
    // The loop ends only because destroying a root's object takes it off m_Roots. It works from
    // the back and reads the list anew each time, as a destruction may change it.
    while (!m_Roots.empty())
        GameObject::DestroyImmediate(&m_Roots.back()->GetGameObject());
    m_Objects.clear();
    // A scene destroyed while a newer one is current leaves that one in place.
    if (CurrentScene == this)
        CurrentScene = m_Previous;
}

Scene& Scene::Current()
{
    if (CurrentScene == nullptr)
    {
        // The constructor makes this scene current, so later calls take the last line until
        // another scene is made.
        static Scene fallback("Default");
        return fallback;
    }
    return *CurrentScene;
}

GameObject& Scene::Adopt(std::unique_ptr<GameObject> object)
{
    // Taken before the pointer is moved; the object's address is also its key, by which Release
    // finds it.
    GameObject& ref = *object;
    m_Objects.emplace(&ref, std::move(object));
    return ref;
}

void Scene::Release(GameObject& object)
{
    auto it = m_Objects.find(&object);
    assert(it != m_Objects.end());
    // Move out first: component destructors may look the scene up again.
    std::unique_ptr<GameObject> owned = std::move(it->second);
    m_Objects.erase(it);
    owned.reset();
}

void Scene::MarkForDestroy(GameObject& object)
{
    m_PendingObjects.emplace_back(&object);
    // Marked, its behaviours no longer run: they leave the per-frame list now.
    for (const auto& component : object.Components())
        if (auto* behaviour = dynamic_cast<Behaviour*>(component.get()); behaviour && behaviour->m_Listed)
            Unlist(*behaviour);
}

void Scene::MarkForDestroy(Component& component)
{
    m_PendingComponents.emplace_back(&component);
}

void Scene::RegisterUpdates(Behaviour& behaviour)
{
    // The number sets the place in the update order. It survives disabling and enabling, so a
    // behaviour that comes back returns to its old place.
    behaviour.m_Registration = m_NextRegistration++;
    RefreshUpdates(behaviour);
}

void Scene::UnregisterUpdates(Behaviour& behaviour)
{
    if (behaviour.m_Listed)
        Unlist(behaviour);
}

void Scene::RefreshUpdates(Behaviour& behaviour)
{
    // The one rule for being listed. Whatever changes one of these conditions has to end up here
    // or in Unlist, or Update would run a behaviour it shouldn't or miss one.
    const bool wanted = behaviour.m_WantsUpdate && !behaviour.m_UpdatesIdle && behaviour.IsActiveAndEnabled();
    if (wanted == behaviour.m_Listed)
        return;
    if (wanted)
        List(behaviour);
    else
        Unlist(behaviour);
}

std::vector<Behaviour*>::iterator Scene::FindPlace(const Behaviour& behaviour)
{
    // Registration numbers are unique and the list is sorted by them, so this finds a listed
    // behaviour itself, or the spot where an unlisted one belongs.
    return std::lower_bound(m_Updatables.begin(), m_Updatables.end(), behaviour.m_Registration,
                            [](const Behaviour* b, std::uint64_t r) { return b->m_Registration < r; });
}

void Scene::List(Behaviour& behaviour)
{
    // Mostly the newest registration or a pooled object coming back: a search and a short shift.
    const auto at = FindPlace(behaviour);
    const size_t index = static_cast<size_t>(at - m_Updatables.begin());
    m_Updatables.insert(at, &behaviour);
    behaviour.m_Listed = true;
    if (!behaviour.m_Started)
        ++m_Unstarted;
    // The cursor points at the next turn. With the cursor at 3, the behaviour at index 2 is
    // running; an insertion at 1 pushes it to 3, and without the step to 4 it would run again.
    if (m_Updating && index < m_Cursor)
        ++m_Cursor;
}

void Scene::Unlist(Behaviour& behaviour)
{
    const auto at = FindPlace(behaviour);
    assert(at != m_Updatables.end() && *at == &behaviour);
    const size_t index = static_cast<size_t>(at - m_Updatables.begin());
    m_Updatables.erase(at);
    behaviour.m_Listed = false;
    if (!behaviour.m_Started)
        --m_Unstarted;
    // The reverse case: with the cursor at 3, removing index 1 slides the next behaviour down to
    // 2, and it would be skipped if the cursor stayed. A behaviour that unlists itself during its
    // turn is covered too.
    if (m_Updating && index < m_Cursor)
        --m_Cursor;
}

void Scene::Update()
{
    assert(!m_Updating && "Scene::Update is not re-entrant");
    m_Updating = true;
    // The list holds exactly the behaviours that would run (kept so by the enable, hierarchy and
    // destroy hooks, which all finish before the hook that caused them returns), so a turn needs
    // no check of its own. Those listed during the pass with a registration later than the
    // frame's asked (again) during it and wait for the next frame.
    const std::uint64_t frame = m_NextRegistration;
    // Spares steady frames the first pass. The count covers listed behaviours only, which is why
    // List and Unlist adjust it.
    if (m_Unstarted > 0)
    {
        for (m_Cursor = 0; m_Cursor < m_Updatables.size();)
        {
            // The cursor moves on before the call, so List and Unlist see the running behaviour as
            // already passed.
            Behaviour* b = m_Updatables[m_Cursor++];
            // The list is sorted, so the first registration made during this frame ends the pass.
            // If the next number was 10 at the start, behaviours numbered 10 and up wait.
            if (b->m_Registration >= frame)
                break;
            assert(b->IsActiveAndEnabled());
            if (!b->m_Started)
            {
                // Set before Start runs: if Start disables its own behaviour, Unlist must not
                // lower m_Unstarted a second time.
                b->m_Started = true;
                --m_Unstarted;
                b->Start();
            }
        }
    }
    // A separate pass, so the Start calls of this frame come before its first Update.
    for (m_Cursor = 0; m_Cursor < m_Updatables.size();)
    {
        Behaviour* b = m_Updatables[m_Cursor++];
        if (b->m_Registration >= frame)
            break;
        assert(b->IsActiveAndEnabled());
        // An older behaviour enabled during this pass may be listed but not yet started; it gets
        // both calls next frame.
        if (b->m_Started)
            b->Update();
    }
    m_Updating = false;
}

void Scene::FlushDestroyed()
{
    // OnDestroy hooks may destroy more; keep going until nothing is pending.
    while (!m_PendingObjects.empty() || !m_PendingComponents.empty())
    {
        // Moved to a local so that marks made by the destruction hooks go into a fresh list and
        // don't disturb the loop.
        auto components = std::move(m_PendingComponents);
        m_PendingComponents.clear();
        // A marked component may be gone by now, or have been marked twice; its reference then
        // gives null and is skipped.
        for (auto& ref : components)
            if (Component* c = ref.Get())
                c->GetGameObject().DestroyComponentNow(*c);
        // Taken only after the components are done, so objects marked by their hooks go in the
        // same round.
        auto objects = std::move(m_PendingObjects);
        m_PendingObjects.clear();
        for (auto& ref : objects)
            GameObject::DestroyImmediate(ref.Get());
    }
}

namespace
{

GameObject* FindInTree(Transform& t, const std::string_view name)
{
    GameObject& go = t.GetGameObject();
    // An inactive object hides its whole subtree, so the search needn't go below it.
    if (!go.ActiveInHierarchy())
        return nullptr;
    if (go.Name() == name)
        return &go;
    for (Transform* child : t.Children())
        if (GameObject* found = FindInTree(*child, name))
            return found;
    return nullptr;
}

template <class F>
void VisitActive(const std::vector<Transform*>& roots, F&& visit)
{
    // Filled in reverse, so that the first root is popped first. Children are pushed the same way
    // below, which gives parents before children and siblings in order, as in FindInTree.
    std::vector<Transform*> stack(roots.rbegin(), roots.rend());
    while (!stack.empty())
    {
        Transform* t = stack.back();
        stack.pop_back();
        if (!t->GetGameObject().ActiveInHierarchy())
            continue;
        // The visitor ends the whole walk by returning false.
        if (!visit(t->GetGameObject()))
            return;
        for (auto it = t->Children().rbegin(); it != t->Children().rend(); ++it)
            stack.push_back(*it);
    }
}

}  // namespace

GameObject* Scene::Find(std::string_view nameOrPath) const
{
    // A leading slash is dropped, so "/Hud" is searched at any depth, just as "Hud" is.
    if (nameOrPath.starts_with('/'))
        nameOrPath.remove_prefix(1);
    const size_t slash = nameOrPath.find('/');
    if (slash == std::string_view::npos)
    {
        for (Transform* root : m_Roots)
            if (GameObject* found = FindInTree(*root, nameOrPath))
                return found;
        return nullptr;
    }
    // In a path the first part must name a root: "Hud/Panel/Icon" looks for "Panel/Icon" under a
    // root called "Hud".
    const std::string_view rootName = nameOrPath.substr(0, slash);
    for (Transform* root : m_Roots)
    {
        if (root->GetGameObject().Name() != rootName || !root->GetGameObject().ActiveInHierarchy())
            continue;
        Transform* t = root->Find(nameOrPath.substr(slash + 1));
        // A missing or inactive match doesn't end the search, as several roots may share the name.
        if (t && t->GetGameObject().ActiveInHierarchy())
            return &t->GetGameObject();
    }
    return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const
{
    GameObject* found = nullptr;
    VisitActive(m_Roots, [&](GameObject& go) {
        if (go.CompareTag(tag))
            found = &go;
        // Stops at the first match, so the result is the earliest in walk order.
        return found == nullptr;
    });
    return found;
}

std::vector<GameObject*> Scene::FindAllWithTag(std::string_view tag) const
{
    std::vector<GameObject*> out;
    VisitActive(m_Roots, [&](GameObject& go) {
        if (go.CompareTag(tag))
            out.push_back(&go);
        return true;
    });
    return out;
}

}  // namespace Ostrand::Platform
