#pragma once

#include "platform/Component.h"

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Ostrand::Platform
{

// A component that wants the animation events of its object's animator: they name a function
// ("AnimCallBack1") and reach every receiver on the object.
class IAnimationEventReceiver
{
public:
    virtual ~IAnimationEventReceiver() = default;
    virtual void OnAnimationEvent(std::string_view function) = 0;
};

// An animator's state: its parameters, triggers and speed. No clips run; animation events are
// delivered with SendEvent where a clip would raise them.
class Animator final : public Behaviour
{
    OSTRAND_COMPONENT(Animator)
public:
    float Speed = 1;

    void SetInteger(std::string_view name, int value) { m_Parameters[std::string(name)] = value; }
    void SetFloat(std::string_view name, float value) { m_Parameters[std::string(name)] = value; }
    void SetBool(std::string_view name, bool value) { m_Parameters[std::string(name)] = value; }
    // Unset or of another kind: 0 / false.
    int GetInteger(std::string_view name) const { return Get<int>(name); }
    float GetFloat(std::string_view name) const { return Get<float>(name); }
    bool GetBool(std::string_view name) const { return Get<bool>(name); }

    // A trigger stays set until reset (no state graph consumes it here).
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    // How often the trigger was set.
    int TriggerCount(std::string_view name) const;

    // Delivers an animation event to the receivers on this object; returns how many got it.
    int SendEvent(std::string_view function);

private:
    template <class T>
    T Get(std::string_view name) const
    {
        auto it = m_Parameters.find(name);
        if (it == m_Parameters.end())
        {
            return T{};
        }
        const T* value = std::get_if<T>(&it->second);
        return value ? *value : T{};
    }

    std::map<std::string, std::variant<int, float, bool>, std::less<>> m_Parameters;
    struct Trigger
    {
        bool set = false;
        int count = 0;  // times set
    };
    // A trigger once named keeps its entry, so setting and resetting it again costs no allocation.
    std::map<std::string, Trigger, std::less<>> m_Triggers;
};

}  // namespace Ostrand::Platform
