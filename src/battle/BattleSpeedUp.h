#pragma once

#include "platform/Component.h"
#include "platform/EventBus.h"

// Placed on battle effect and view templates: everything animated below its object runs at the
// battle's speed-up factor, which the logic reaches by running more steps and the frame-timed
// animations would otherwise miss.
class BattleSpeedUp final : public Ostrand::Platform::Behaviour
{
    OSTRAND_COMPONENT(BattleSpeedUp)
public:
    BattleSpeedUp() = default;
    // A copy (a cloned template) registers on its own when it starts.
    BattleSpeedUp(const BattleSpeedUp& other) : Behaviour(other) {}

    void Awake() override { RequestUpdates(); }
    void Start() override;
    void OnEnable() override { ChangeViewSpeed(); }
    void OnDestroy() override { m_Listeners.RemoveAll(); }

    // Sets the speed of every animation, animator, particle system, tween animation, delayed
    // show or hide and skeleton below the object (inactive ones included) to the battle's LogicTimeScale; nothing without a
    // battle.
    void ChangeViewSpeed();

private:
    // Hearers run newest first, so this one hears a speed change before the battle stores it: the
    // factor comes from the message itself.
    void SetViewSpeed(float s);

    Ostrand::Platform::ListenerGroup m_Listeners;
};
