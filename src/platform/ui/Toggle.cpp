/*
 * Flips switches and keeps the ones in a group exclusive. Clicks, submits and setters end in Set,
 * which checks the group's rule, has NotifyToggleOn turn the other members off and then refreshes
 * the check graphic. The group lists its toggles by raw pointer, so joining through SetGroup and
 * leaving in the toggle's destructor must stay paired.
 */
#include "platform/ui/Toggle.h"

#include <algorithm>

namespace Ostrand::Platform
{

// The copy names the group without being in its list until OnCloned registers it, and it starts
// with no value-changed listeners.
Toggle::Toggle(const Toggle& other)
    : Selectable(other), m_IsOn(other.m_IsOn), m_Group(other.m_Group), m_Check(other.m_Check)
{
}

Toggle::~Toggle()
{
    if (ToggleGroup* g = m_Group.Get())
        g->Unregister(*this);
}

void Toggle::OnCloned(const CloneMap& map)
{
    Selectable::OnCloned(map);
    m_Check = map.Remap(m_Check);
    ObjectRef<ToggleGroup> group = map.Remap(m_Group);
    m_Group = nullptr;
    SetGroup(group.Get());
}

void Toggle::SetGroup(ToggleGroup* group)
{
    if (ToggleGroup* old = m_Group.Get())
        old->Unregister(*this);
    m_Group = group;
    if (group)
    {
        group->Register(*this);
        // A toggle that joins while on turns the other members off without notifying, so the
        // latest to join wins.
        if (m_IsOn)
            group->NotifyToggleOn(*this, false);
    }
}

void Toggle::SetCheckGraphic(Graphic* graphic)
{
    m_Check = graphic;
    UpdateCheck();
}

void Toggle::UpdateCheck()
{
    if (Graphic* g = m_Check.Get())
        g->SetEnabled(m_IsOn);
}

void Toggle::Set(bool on, bool notify)
{
    if (m_IsOn == on)
        return;
    ToggleGroup* group = m_Group.Get();
    // The count includes this toggle: with only this one on it is 1 and the change is refused,
    // with two on it goes through.
    if (group && m_IsOn && !on && !group->AllowSwitchOff() && group->ActiveToggles().size() <= 1)
        return;  // the group keeps one on
    m_IsOn = on;
    if (group && on)
        group->NotifyToggleOn(*this, notify);
    UpdateCheck();
    if (notify)
        m_OnValueChanged.Invoke(m_IsOn);
}

void Toggle::InternalToggle()
{
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    SetIsOn(!m_IsOn);
}

void Toggle::OnPointerClick(PointerEventData& eventData)
{
    if (eventData.Button != InputButton::Left)
        return;
    InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&)
{
    InternalToggle();
}

ToggleGroup::ToggleGroup(const ToggleGroup& other) : Behaviour(other), m_AllowSwitchOff(other.m_AllowSwitchOff) {}

ToggleGroup::~ToggleGroup()
{
    // Toggles that outlive the group lose their reference, so their destructors do not call back
    // into it.
    for (Toggle* t : m_Toggles)
        t->m_Group = nullptr;
}

void ToggleGroup::Register(Toggle& t)
{
    if (std::find(m_Toggles.begin(), m_Toggles.end(), &t) == m_Toggles.end())
        m_Toggles.push_back(&t);
}

void ToggleGroup::Unregister(Toggle& t)
{
    std::erase(m_Toggles, &t);
}

bool ToggleGroup::AnyTogglesOn() const
{
    return std::any_of(m_Toggles.begin(), m_Toggles.end(), [](const Toggle* t) { return t->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const
{
    std::vector<Toggle*> out;
    for (Toggle* t : m_Toggles)
        if (t->IsOn())
            out.push_back(t);
    return out;
}

void ToggleGroup::NotifyToggleOn(Toggle& on, bool notify)
{
    // A copy, because a listener may register or unregister toggles and change m_Toggles during
    // the loop.
    const std::vector<Toggle*> toggles = m_Toggles;
    for (Toggle* t : toggles)
        if (t != &on && t->IsOn())
        {
            t->m_IsOn = false;
            t->UpdateCheck();
            if (notify)
                t->m_OnValueChanged.Invoke(false);
        }
}

void ToggleGroup::SetAllTogglesOff(bool notify)
{
    const std::vector<Toggle*> toggles = m_Toggles;
    for (Toggle* t : toggles)
        if (t->IsOn())
        {
            // Written directly, because Set would refuse to turn off the last one in a group that
            // keeps one on.
            t->m_IsOn = false;
            t->UpdateCheck();
            if (notify)
                t->m_OnValueChanged.Invoke(false);
        }
}

}  // namespace Ostrand::Platform
