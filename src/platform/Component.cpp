/*
 * Ties components to their owner while they are constructed, and keeps a behaviour's enable hooks
 * and its place on the scene's update list in step with its state. The owner arrives through a
 * file-wide pointer that ConstructionScope sets, so a component constructor works only inside such
 * a scope. Changes to the enabled flag or the hierarchy go through SyncEnabledState first and then
 * refresh the scene's list.
 */
#include "platform/Component.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"

#include <cassert>

namespace Ostrand::Platform
{

namespace
{
// The object whose component is being constructed (AddComponent or a copy).
GameObject* ConstructingOwner = nullptr;
}  // namespace

// Scopes nest: the earlier owner is remembered and restored, so a component added during another's
// construction does not disturb the outer one.
GameObject::ConstructionScope::ConstructionScope(GameObject* owner) : previous(ConstructingOwner)
{
    ConstructingOwner = owner;
}

GameObject::ConstructionScope::~ConstructionScope()
{
    ConstructingOwner = previous;
}

Component::Component() : m_GameObject(ConstructingOwner)
{
    assert(m_GameObject && "components are made by GameObject::AddComponent");
}

// The owner comes from the scope and not from the source, so the copy belongs to the new object.
Component::Component(const Component& other) : Object(other), m_GameObject(ConstructingOwner)
{
    assert(m_GameObject && "components are copied by GameObject::Instantiate");
}

Component::~Component() = default;

Transform& Component::GetTransform() const
{
    return m_GameObject->GetTransform();
}

Behaviour::Behaviour(const Behaviour& other)
    : Component(other), m_Enabled(other.m_Enabled), m_UpdatesIdle(other.m_UpdatesIdle)
{
    // The copy's own flag is still false here, so RequestUpdates really registers it; copying the
    // flag would skip that.
    if (other.m_WantsUpdate)
        RequestUpdates();
}

Behaviour::~Behaviour()
{
    // Reaches the scene through the owner, so the owner must still be alive at this point.
    if (m_WantsUpdate)
        GetGameObject().GetScene().UnregisterUpdates(*this);
}

void Behaviour::RequestUpdates()
{
    if (m_WantsUpdate)
        return;
    m_WantsUpdate = true;
    GetGameObject().GetScene().RegisterUpdates(*this);
}

void Behaviour::StopUpdates()
{
    if (!m_WantsUpdate)
        return;
    m_WantsUpdate = false;
    GetGameObject().GetScene().UnregisterUpdates(*this);
}

void Behaviour::SetUpdatesIdle(bool idle)
{
    if (m_UpdatesIdle == idle)
        return;
    m_UpdatesIdle = idle;
    if (m_WantsUpdate)
        GetGameObject().GetScene().RefreshUpdates(*this);
}

bool Behaviour::IsActiveAndEnabled() const
{
    return m_Enabled && GetGameObject().ActiveInHierarchy() && !GetGameObject().IsDestroying();
}

void Behaviour::SetEnabled(bool enabled)
{
    if (m_Enabled == enabled)
        return;
    m_Enabled = enabled;
    SyncEnabledState();
    if (m_WantsUpdate)
        GetGameObject().GetScene().RefreshUpdates(*this);
}

void Behaviour::OnHierarchyActiveChanged(bool)
{
    SyncEnabledState();
    if (m_WantsUpdate)
        GetGameObject().GetScene().RefreshUpdates(*this);
}

void Behaviour::SyncEnabledState()
{
    // Stricter than IsActiveAndEnabled: before Awake has run, OnEnable is held back.
    const bool want = m_Enabled && GetGameObject().ActiveInHierarchy() && m_Awoken && !m_Destroying;
    if (want == m_EnabledState)
        return;
    // Recorded before the hook runs, so a hook that calls SetEnabled compares against the right
    // state.
    m_EnabledState = want;
    if (want)
        OnEnable();
    else
        OnDisable();
}

}  // namespace Ostrand::Platform
