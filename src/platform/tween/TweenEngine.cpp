#include "platform/tween/TweenEngine.h"

#include "platform/PresentationClock.h"

#include <algorithm>

namespace Ostrand::Platform
{

namespace
{
TweenEngine* CurrentEngine = nullptr;
}  // namespace

TweenEngine::TweenEngine() : previous(CurrentEngine)
{
    tweens.reserve(tweenCapacity);
    CurrentEngine = this;
    PresentationClock::Ensure();
}

TweenEngine& TweenEngine::Current()
{
    PresentationClock::Ensure();
    if (!CurrentEngine)
    {
        static TweenEngine fallback;
        return fallback;
    }
    return *CurrentEngine;
}

TweenEngine* TweenEngine::CurrentIfAny()
{
    return CurrentEngine;
}

TweenEngine::~TweenEngine()
{
    if (CurrentEngine == this)
    {
        CurrentEngine = previous;
    }
    // Handles may outlive the engine; they must find their tweens dead, not dangling.
    for (auto* list : {&tweens, &added})
    {
        for (auto& tween : *list)
        {
            tween->killed = true;
            tween->engine = nullptr;
        }
    }
}

TweenHandle TweenEngine::Add(TweenHandle tween)
{
    if (!tween || tween->engine || tween->IsNested() || !tween->IsActive())
    {
        return tween;
    }
    tween->engine = this;
    (updating ? added : tweens).push_back(tween);
    PresentationClock::Ensure();
    return tween;
}

TweenerHandle<float> TweenEngine::Value(float from, float to, double duration,
                                        std::function<void(float)> onValue)
{
    auto tween = To<float>([from] { return from; },
                           [onValue = std::move(onValue)](const float& v)
                           {
                               if (onValue)
                                   onValue(v);
                           },
                           to, duration);
    tween->ChangeStartValue(from);
    return tween;
}

TweenerHandle<int> TweenEngine::Value(int from, int to, double duration, std::function<void(int)> onValue)
{
    auto tween = To<int>([from] { return from; },
                         [onValue = std::move(onValue)](const int& v)
                         {
                             if (onValue)
                                 onValue(v);
                         },
                         to, duration);
    tween->ChangeStartValue(from);
    return tween;
}

namespace
{

// A tween with nothing to show: its length is the wait.
class Wait : public Tween
{
public:
    explicit Wait(double seconds) : Tween(seconds) {}
};

}  // namespace

TweenHandle TweenEngine::DelayedCall(double delay, Tween::Callback callback, bool ignoreTimeScale)
{
    auto tween = std::make_shared<Wait>(delay);
    tween->OnStepComplete(std::move(callback)).SetIgnoreTimeScale(ignoreTimeScale);
    return Add(tween);
}

SequenceHandle TweenEngine::NewSequence()
{
    auto sequence = std::make_shared<Sequence>();
    Add(sequence);
    return sequence;
}

void TweenEngine::Update(double scaledDt, double unscaledDt)
{
    if (updating)
    {
        return;  // a callback cannot step the engine again
    }
    updating = true;
    const std::size_t count = tweens.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        TweenHandle tween = tweens[i];  // a callback may drop the last outside reference
        if (!tween->IsActive() || tween->IsNested())
        {
            continue;
        }
        if (!tween->LinkAlive())
        {
            tween->Kill();
            continue;
        }
        tween->Advance(tween->FrameDelta(scaledDt, unscaledDt));
    }
    updating = false;
    Compact();
}

void TweenEngine::Compact()
{
    auto gone = [](const TweenHandle& tween)
    {
        if (!tween->IsActive() || tween->IsNested())
        {
            if (!tween->IsNested())
            {
                tween->engine = nullptr;
            }
            return true;
        }
        return false;
    };
    tweens.erase(std::remove_if(tweens.begin(), tweens.end(), gone), tweens.end());
    for (auto& tween : added)
    {
        if (!gone(tween))
        {
            tweens.push_back(std::move(tween));
        }
    }
    added.clear();
}

template <class F>
int TweenEngine::ForEachMatch(const TweenId& key, F&& action)
{
    if (!key.IsSet())
    {
        return 0;
    }
    // Actions run callbacks, which may add tweens; work on a snapshot.
    std::vector<TweenHandle> matches;
    for (auto* list : {&tweens, &added})
    {
        for (auto& tween : *list)
        {
            if (tween->IsActive() && !tween->IsNested() && tween->Matches(key))
            {
                matches.push_back(tween);
            }
        }
    }
    for (auto& tween : matches)
    {
        action(*tween);
    }
    if (!updating)
    {
        Compact();
    }
    return static_cast<int>(matches.size());
}

int TweenEngine::Kill(const TweenId& key, bool complete)
{
    return ForEachMatch(key, [complete](Tween& tween) { tween.Kill(complete); });
}

int TweenEngine::Complete(const TweenId& key)
{
    return ForEachMatch(key, [](Tween& tween) { tween.Complete(); });
}

int TweenEngine::Pause(const TweenId& key)
{
    return ForEachMatch(key, [](Tween& tween) { tween.Pause(); });
}

int TweenEngine::Play(const TweenId& key)
{
    return ForEachMatch(key, [](Tween& tween) { tween.Play(); });
}

int TweenEngine::Restart(const TweenId& key)
{
    return ForEachMatch(key, [](Tween& tween) { tween.Restart(); });
}

int TweenEngine::KillAll(bool complete)
{
    std::vector<TweenHandle> all;
    for (auto* list : {&tweens, &added})
    {
        for (auto& tween : *list)
        {
            if (tween->IsActive() && !tween->IsNested())
            {
                all.push_back(tween);
            }
        }
    }
    for (auto& tween : all)
    {
        tween->Kill(complete);
    }
    if (!updating)
    {
        Compact();
    }
    return static_cast<int>(all.size());
}

bool TweenEngine::IsTweening(const TweenId& key) const
{
    if (!key.IsSet())
    {
        return false;
    }
    for (auto* list : {&tweens, &added})
    {
        for (auto& tween : *list)
        {
            if (tween->IsActive() && !tween->IsNested() && !tween->IsComplete() && tween->Matches(key))
            {
                return true;
            }
        }
    }
    return false;
}

bool TweenEngine::IsPlaying(const TweenId& key) const
{
    if (!key.IsSet())
    {
        return false;
    }
    for (auto* list : {&tweens, &added})
    {
        for (auto& tween : *list)
        {
            if (!tween->IsNested() && tween->IsPlaying() && tween->Matches(key))
            {
                return true;
            }
        }
    }
    return false;
}

int TweenEngine::ActiveCount() const
{
    int count = 0;
    for (auto* list : {&tweens, &added})
    {
        for (auto& tween : *list)
        {
            count += tween->IsActive() && !tween->IsNested();
        }
    }
    return count;
}

void TweenEngine::SetCapacity(int tweenRoom, int sequenceRoom)
{
    tweenCapacity = std::max(tweenRoom, 0);
    sequenceCapacity = std::max(sequenceRoom, 0);
    tweens.reserve(static_cast<std::size_t>(tweenCapacity) + sequenceCapacity);
}

}  // namespace Ostrand::Platform
