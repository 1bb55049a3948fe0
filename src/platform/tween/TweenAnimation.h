#pragma once

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Signal.h"
#include "platform/Vector.h"
#include "platform/tween/Tween.h"

namespace Ostrand::Platform
{

// A tween set up in a layout on its object (a panel's pop-in, a blinking light), which code
// restarts, plays backwards and pauses. The tween is kept alive once complete; if something killed
// it (a kill of every tween on the object), Restart makes it again. Its step-complete listeners
// hear the end of a play in either direction.
class TweenAnimation final : public Behaviour
{
    OSTRAND_COMPONENT(TweenAnimation)
public:
    enum class Kind
    {
        AnchorMove,  // UI nodes: anchored position to To.xy
        LocalMove,   // local position to To
        Scale,       // local scale to To
        Rotate,      // local z angle to To.z (beyond 360 allowed)
        Fade,        // alpha of the canvas group, else the graphic, on the object, to ToAlpha
        Color,       // colour of the graphic on the object to ToColor
    };

    TweenAnimation() = default;
    TweenAnimation(const TweenAnimation& other);  // the copy makes its own tween
    ~TweenAnimation() override;

    Kind AnimationKind = Kind::Scale;
    Vector3 To{1, 1, 1};
    float ToAlpha = 1;
    Platform::Color ToColor = Platform::Color::White();
    double Duration = 0.3;
    double Delay = 0;
    Ease AnimationEase = Ease::OutBack;
    int Loops = 1;
    LoopType Loop = LoopType::Restart;
    bool Relative = false;
    // Runs from the configured value to the one the object has when the tween is made.
    bool From = false;
    bool IgnoreTimeScale = false;
    // Plays when the component is first enabled.
    bool AutoPlay = false;
    TweenId Id;

    // Makes the tween when there is none (or it was killed); it waits, paused, at its start.
    void CreateTween();
    const TweenHandle& GetTween() const { return m_Tween; }

    void Restart();
    void PlayForward();
    void PlayBackwards();
    void Pause();
    void Play();
    bool IsPlaying() const { return m_Tween && m_Tween->IsPlaying(); }

    float TimeScale() const { return m_TimeScale; }
    void SetTimeScale(float scale);

    Signal<>& OnStepComplete() { return m_StepComplete; }

    void OnEnable() override;
    void OnDestroy() override;

private:
    bool Alive() const { return m_Tween && m_Tween->IsActive(); }

    TweenHandle m_Tween;
    float m_TimeScale = 1;
    bool m_AutoPlayed = false;
    Signal<> m_StepComplete;
};

}  // namespace Ostrand::Platform
