#pragma once

#include "platform/Signal.h"
#include "platform/ui/Selectable.h"

#include <vector>

namespace Ostrand::Platform
{

class ToggleGroup;

// An on/off switch. A click flips it; in a group, turning one on turns the others off, and the
// last one on stays on unless the group allows switching off. The check graphic is enabled
// while on.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler
{
    OSTRAND_COMPONENT(Toggle)
public:
    Toggle() = default;
    Toggle(const Toggle& other);
    ~Toggle() override;

    bool IsOn() const { return m_IsOn; }
    // Notifies the value-changed listeners when the value changes.
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    Signal<bool>& OnValueChanged() { return m_OnValueChanged; }

    ToggleGroup* Group() const { return m_Group.Get(); }
    void SetGroup(ToggleGroup* group);
    Graphic* CheckGraphic() const { return m_Check.Get(); }
    void SetCheckGraphic(Graphic* graphic);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnCloned(const CloneMap& map) override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void InternalToggle();
    void UpdateCheck();

    bool m_IsOn = false;
    ObjectRef<ToggleGroup> m_Group;
    ObjectRef<Graphic> m_Check;
    Signal<bool> m_OnValueChanged;
};

class ToggleGroup : public Behaviour
{
    OSTRAND_COMPONENT(ToggleGroup)
public:
    ToggleGroup() = default;
    ToggleGroup(const ToggleGroup& other);
    ~ToggleGroup() override;

    bool AllowSwitchOff() const { return m_AllowSwitchOff; }
    void SetAllowSwitchOff(bool value) { m_AllowSwitchOff = value; }
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    const std::vector<Toggle*>& Toggles() const { return m_Toggles; }
    // Turns every toggle off (allowed or not), notifying when asked.
    void SetAllTogglesOff(bool notify = true);

private:
    friend class Toggle;
    void Register(Toggle& t);
    void Unregister(Toggle& t);
    void NotifyToggleOn(Toggle& t, bool notify);

    bool m_AllowSwitchOff = false;
    std::vector<Toggle*> m_Toggles;
};

}  // namespace Ostrand::Platform
