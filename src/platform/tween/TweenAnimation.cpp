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
    if (from)
    {
        tween->ChangeValues(configured, current);
    }
    return tween;
}

}  // namespace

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
      timeScale(other.timeScale)
{
}

TweenAnimation::~TweenAnimation()
{
    if (tween)
    {
        tween->Kill();
    }
}

void TweenAnimation::CreateTween()
{
    if (Alive())
    {
        return;
    }
    tween.reset();
    Transform& transform = GetTransform();
    GameObject& object = GetGameObject();
    switch (AnimationKind)
    {
        case Kind::AnchorMove:
            if (RectTransform* rect = object.GetRectTransform())
            {
                tween = Prepare(Tweens::AnchorMove(*rect, To.XY(), Duration), To.XY(),
                                rect->AnchoredPosition(), From);
                break;
            }
            [[fallthrough]];
        case Kind::LocalMove:
            tween = Prepare(Tweens::LocalMove(transform, To, Duration), To, transform.LocalPosition(), From);
            break;
        case Kind::Scale:
            tween = Prepare(Tweens::Scale(transform, To, Duration), To, transform.LocalScale(), From);
            break;
        case Kind::Rotate:
        {
            auto rotate = Tweens::LocalRotate(transform, To.z, Duration, RotateMode::Beyond360);
            tween = Prepare<float>(rotate, To.z, transform.LocalEulerAngles().z, From);
            break;
        }
        case Kind::Fade:
            if (CanvasGroup* group = object.GetComponent<CanvasGroup>())
            {
                tween = Prepare(Tweens::Fade(*group, ToAlpha, Duration), ToAlpha, group->Alpha(), From);
            }
            else if (Graphic* graphic = object.GetComponent<Graphic>())
            {
                tween = Prepare(Tweens::Fade(*graphic, ToAlpha, Duration), ToAlpha, graphic->Alpha(), From);
            }
            break;
        case Kind::Color:
            if (Graphic* graphic = object.GetComponent<Graphic>())
            {
                tween =
                    Prepare(Tweens::ColorTo(*graphic, ToColor, Duration), ToColor, graphic->GetColor(), From);
            }
            break;
    }
    if (!tween)
    {
        Log::Warning("TweenAnimation on \"" + object.Name() + "\": nothing on the object to animate");
        return;
    }
    tween->SetEase(AnimationEase)
        .SetDelay(Delay)
        .SetLoops(Loops, Loop)
        .SetRelative(Relative)
        .SetIgnoreTimeScale(IgnoreTimeScale)
        .SetAutoKill(false)
        .SetTimeScale(timeScale)
        .SetId(Id)
        .OnComplete([this] { stepComplete.Invoke(); })
        .OnRewind([this] { stepComplete.Invoke(); });
    tween->Pause();
}

void TweenAnimation::Restart()
{
    CreateTween();
    if (tween)
    {
        tween->Restart();
    }
}

void TweenAnimation::PlayForward()
{
    CreateTween();
    if (tween)
    {
        tween->PlayForward();
    }
}

void TweenAnimation::PlayBackwards()
{
    CreateTween();
    if (tween)
    {
        tween->PlayBackwards();
    }
}

void TweenAnimation::Pause()
{
    if (tween)
    {
        tween->Pause();
    }
}

void TweenAnimation::Play()
{
    CreateTween();
    if (tween)
    {
        tween->Play();
    }
}

void TweenAnimation::SetTimeScale(float scale)
{
    timeScale = scale;
    if (tween)
    {
        tween->SetTimeScale(scale);
    }
}

void TweenAnimation::OnEnable()
{
    if (AutoPlay && !autoPlayed)
    {
        autoPlayed = true;
        Restart();
    }
}

void TweenAnimation::OnDestroy()
{
    if (tween)
    {
        tween->Kill();
        tween.reset();
    }
}

}  // namespace Ostrand::Platform
