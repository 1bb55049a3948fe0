/*
 * Builds one tween from the component's configured fields and keeps it for repeated playing. The
 * play methods call CreateTween first, which does nothing while a usable tween exists, so the
 * tween is made on first use and later changes to the fields do not reach it. Auto-kill is off, so
 * the same tween can be restarted or played back after it completes. Its callbacks capture the
 * component, so both OnDestroy and the destructor kill it.
 */
#include "platform/tween/TweenAnimation.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/WidgetTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace Ostrand::Platform
{

namespace
{

// With `from`, the tween runs from the configured value to the value it would start from.
template <class T>
TweenHandle Prepare(const TweenerHandle<T>& tween, const T& configured, const T& current, bool from)
{
    // The current value is read when the tween is created, not when its delay ends. Fading from a
    // ToAlpha of 0 on a graphic at alpha 1 passes 0 as the start and 1 as the end.
    if (from)
    {
        tween->ChangeValues(configured, current);
    }
    return tween;
}

}  // namespace

// The tween handle is not copied: its callbacks point at the other component, and either
// destructor would kill the tween for both. m_AutoPlayed is not copied either, so the copy can
// auto-play once itself.
TweenAnimation::TweenAnimation(const TweenAnimation& other)
    : Behaviour(other),
      AnimationKind(other.AnimationKind),
      To(other.To),
      ToAlpha(other.ToAlpha),
      ToColor(other.ToColor),
      Duration(other.Duration),
      Delay(other.Delay),
      AnimationEase(other.AnimationEase),
      Loops(other.Loops),
      Loop(other.Loop),
      Relative(other.Relative),
      From(other.From),
      IgnoreTimeScale(other.IgnoreTimeScale),
      AutoPlay(other.AutoPlay),
      Id(other.Id),
      m_TimeScale(other.m_TimeScale)
{
}

TweenAnimation::~TweenAnimation()
{
    if (m_Tween)
    {
        m_Tween->Kill();
    }
}

void TweenAnimation::CreateTween()
{
    if (Alive())
    {
        return;
    }
    m_Tween.reset();
    Transform& transform = GetTransform();
    GameObject& object = GetGameObject();
    switch (AnimationKind)
    {
        case Kind::AnchorMove:
            if (RectTransform* rect = object.GetRectTransform())
            {
                m_Tween = Prepare(Tweens::AnchorMove(*rect, To.XY(), Duration), To.XY(),
                                  rect->AnchoredPosition(), From);
                break;
            }
            // Without a RectTransform the anchor move becomes a local move that uses all of To.
            [[fallthrough]];
        case Kind::LocalMove:
            m_Tween =
                Prepare(Tweens::LocalMove(transform, To, Duration), To, transform.LocalPosition(), From);
            break;
        case Kind::Scale:
            m_Tween = Prepare(Tweens::Scale(transform, To, Duration), To, transform.LocalScale(), From);
            break;
        case Kind::Rotate:
        {
            auto rotate = Tweens::LocalRotate(transform, To.z, Duration, RotateMode::Beyond360);
            m_Tween = Prepare<float>(rotate, To.z, transform.LocalEulerAngles().z, From);
            break;
        }
        case Kind::Fade:
            // A CanvasGroup takes precedence over a Graphic on the same object.
            if (CanvasGroup* group = object.GetComponent<CanvasGroup>())
            {
                m_Tween = Prepare(Tweens::Fade(*group, ToAlpha, Duration), ToAlpha, group->Alpha(), From);
            }
            else if (Graphic* graphic = object.GetComponent<Graphic>())
            {
                m_Tween = Prepare(Tweens::Fade(*graphic, ToAlpha, Duration), ToAlpha, graphic->Alpha(), From);
            }
            break;
        case Kind::Color:
            if (Graphic* graphic = object.GetComponent<Graphic>())
            {
                m_Tween =
                    Prepare(Tweens::ColorTo(*graphic, ToColor, Duration), ToColor, graphic->GetColor(), From);
            }
            break;
    }
    if (!m_Tween)
    {
        Log::Warning("TweenAnimation on \"" + object.Name() + "\": nothing on the object to animate");
        return;
    }
    // OnComplete and OnRewind both invoke m_StepComplete, so it reports reaching either end, not
    // each loop: three loops played forward invoke it once.
    m_Tween->SetEase(AnimationEase)
        .SetDelay(Delay)
        .SetLoops(Loops, Loop)
        .SetRelative(Relative)
        .SetIgnoreTimeScale(IgnoreTimeScale)
        .SetAutoKill(false)
        .SetTimeScale(m_TimeScale)
        .SetId(Id)
        .OnComplete([this] { m_StepComplete.Invoke(); })
        .OnRewind([this] { m_StepComplete.Invoke(); });
    // Creation alone must not start playback; the calling method decides how the tween runs.
    m_Tween->Pause();
}

void TweenAnimation::Restart()
{
    CreateTween();
    if (m_Tween)
    {
        m_Tween->Restart();
    }
}

void TweenAnimation::PlayForward()
{
    CreateTween();
    if (m_Tween)
    {
        m_Tween->PlayForward();
    }
}

// A newly created tween is already at its start, so its next advance pauses it and invokes
// m_StepComplete.
void TweenAnimation::PlayBackwards()
{
    CreateTween();
    if (m_Tween)
    {
        m_Tween->PlayBackwards();
    }
}

void TweenAnimation::Pause()
{
    if (m_Tween)
    {
        m_Tween->Pause();
    }
}

void TweenAnimation::Play()
{
    CreateTween();
    if (m_Tween)
    {
        m_Tween->Play();
    }
}

void TweenAnimation::SetTimeScale(float scale)
{
    // Kept as well as passed on, so a tween created later gets the same speed.
    m_TimeScale = scale;
    if (m_Tween)
    {
        m_Tween->SetTimeScale(scale);
    }
}

void TweenAnimation::OnEnable()
{
    // Plays on the first enable only; enabling the component again does not replay it.
    if (AutoPlay && !m_AutoPlayed)
    {
        m_AutoPlayed = true;
        Restart();
    }
}

void TweenAnimation::OnDestroy()
{
    if (m_Tween)
    {
        m_Tween->Kill();
        m_Tween.reset();
    }
}

}  // namespace Ostrand::Platform
