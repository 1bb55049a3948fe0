#pragma once

#include "platform/Component.h"

#include <string>

namespace Ostrand::Platform
{

// A clip that raises one animation event a fixed time after it starts (each time its object is
// enabled), as a float-up number's clip signals its end. The event reaches every
// IAnimationEventReceiver on the object, once per start. Time runs on the frame clock, scaled by
// Speed (the battle's speed-up sets it).
class AnimationEventClip final : public Behaviour
{
    OSTRAND_COMPONENT(AnimationEventClip)
public:
    AnimationEventClip();

    std::string Function = "AnimCallBack1";
    float Length = 1.0f;  // seconds until the event
    float Speed = 1.0f;

    bool IsPlaying() const { return m_Time >= 0.0f; }
    float PlayTime() const { return m_Time; }

    // Between a start and its event the clip runs each frame; otherwise it waits idle.
    void OnEnable() override
    {
        m_Time = 0.0f;
        SetUpdatesIdle(false);
    }
    void OnDisable() override
    {
        m_Time = -1.0f;
        SetUpdatesIdle(true);
    }
    void Update() override;

private:
    float m_Time = -1.0f;
};

}  // namespace Ostrand::Platform
