#pragma once

#include "platform/Component.h"
#include "platform/tween/Tween.h"

namespace Ostrand::Game
{

// Shows its object some time after it is enabled, and hides it again some time after that, both
// counted from enabling: a show delay hides the object at once. The delays run on unscaled time at
// TimeScale, which the battle's speed-up sets. Disabling or destroying it stops both.
class DelayShowOrHide final : public Platform::Behaviour
{
    OSTRAND_COMPONENT(DelayShowOrHide)
public:
    DelayShowOrHide() = default;
    // A copy (a cloned template) has no timers of its own yet.
    DelayShowOrHide(const DelayShowOrHide& other)
        : Behaviour(other),
          Time2DelayShow(other.Time2DelayShow),
          Time2DelayHide(other.Time2DelayHide),
          TimeScale(other.TimeScale)
    {
    }

    // Seconds; 0 or less is off.
    float Time2DelayShow = 0.0f;
    float Time2DelayHide = 0.0f;
    float TimeScale = 1.0f;

    // Sets TimeScale, also for the delays already running.
    void ApplyTimeScale(float scale);

    void OnEnable() override;
    void OnDisable() override { KillTimers(); }
    void OnDestroy() override { KillTimers(); }

    // The timers of the current enabling; none when not started or forgotten.
    const Platform::TweenHandle& ShowTween() const { return showTween; }
    const Platform::TweenHandle& HideTween() const { return hideTween; }

    // Makes "DelayShowOrHide" known to the layout reader, with "time2DelayShow", "time2DelayHide"
    // and "timeScale". Idempotent.
    static void RegisterLayoutKind();

private:
    Platform::TweenHandle StartTimer(float delay, bool show);
    void KillTimers();

    Platform::TweenHandle showTween;
    Platform::TweenHandle hideTween;
};

}  // namespace Ostrand::Game
