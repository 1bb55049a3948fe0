/*
 * Turns the two delays into timers that switch the component's own object on or off. The stored
 * handles also record that a round has begun, so the enabling caused by the show timer finds them
 * set and passes through. Disabling clears them, which lets the next enabling start a new round.
 */
#include "core/util/DelayShowOrHide.h"

#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/LayoutJson.h"
#include "platform/ui/LayoutParts.h"

namespace Ostrand::Game
{

void DelayShowOrHide::OnEnable()
{
    // Hiding first runs OnDisable at once, which has nothing to stop yet; the timers start after.
    if (Time2DelayShow > 0.0f && !showTween)
    {
        GetGameObject().SetActive(false);
        showTween = StartTimer(Time2DelayShow, true);
    }
    if (Time2DelayHide > 0.0f && !hideTween)
    {
        // Counted from the same moment as the show delay: with 1 and 3 seconds at scale 1 the
        // object is visible for 2 seconds.
        hideTween = StartTimer(Time2DelayHide, false);
    }
}

Platform::TweenHandle DelayShowOrHide::StartTimer(float delay, bool show)
{
    // The timer stays set after it ran, so the enabling that showing causes starts nothing anew.
    Platform::ObjectRef<Platform::GameObject> target(&GetGameObject());
    // The callback looks the object up again when the delay ends, so one destroyed meanwhile is
    // skipped.
    Platform::TweenHandle timer = Platform::TweenEngine::Current().DelayedCall(
        delay,
        [target, show]
        {
            Platform::GameObject* go = target.Get();
            if (go != nullptr && !go->IsDestroying())
            {
                go->SetActive(show);
            }
        },
        true);
    // At scale 2 a delay of 3 seconds ends after 1.5.
    timer->SetTimeScale(TimeScale);
    return timer;
}

void DelayShowOrHide::ApplyTimeScale(float scale)
{
    TimeScale = scale;
    for (const Platform::TweenHandle& timer : {showTween, hideTween})
    {
        if (timer)
        {
            timer->SetTimeScale(scale);
        }
    }
}

void DelayShowOrHide::KillTimers()
{
    for (Platform::TweenHandle* timer : {&showTween, &hideTween})
    {
        if (*timer)
        {
            (*timer)->Kill();
            // A handle left set would make the next OnEnable skip its timer.
            timer->reset();
        }
    }
}

void DelayShowOrHide::RegisterLayoutKind()
{
    Platform::LayoutJson::Register(
        "DelayShowOrHide",
        [](Platform::GameObject& node, const Platform::LayoutJson::Json& json, std::vector<Platform::LayoutJson::Link>&,
           std::string& error)
        {
            auto& delay = node.AddComponent<DelayShowOrHide>();
            return Platform::LayoutNumber(json, "time2DelayShow", delay.Time2DelayShow, error) &&
                   Platform::LayoutNumber(json, "time2DelayHide", delay.Time2DelayHide, error) &&
                   Platform::LayoutNumber(json, "timeScale", delay.TimeScale, error);
        });
}

}  // namespace Ostrand::Game
