/*
 * Keeps top-level tweens in m_Tweens and steps them with a frame's scaled and unscaled time. While
 * m_Updating is set, new tweens go to m_Added and nothing is erased, so callbacks can add, kill or
 * query tweens under the running loop; Compact then drops the dead and nested ones and appends the
 * newcomers. Operations by key first copy the matching handles, then act on the copies. Engines
 * chain through m_Previous, with CurrentEngine at the head.
 */
#include "platform/tween/TweenEngine.h"

#include "platform/PresentationClock.h"

#include <algorithm>

namespace Ostrand::Platform
{

namespace
{
// The destructor unlinks an engine just when it is the one held here, so nested engines must end
// in reverse order of creation.
TweenEngine* CurrentEngine = nullptr;
}  // namespace

TweenEngine::TweenEngine() : m_Previous(CurrentEngine)
{
    m_Tweens.reserve(m_TweenCapacity);
    CurrentEngine = this;
    PresentationClock::Ensure();
}

TweenEngine& TweenEngine::Current()
{
    PresentationClock::Ensure();
    // The fallback's constructor stores its own address in CurrentEngine, so later calls reach it
    // through the pointer.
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
        CurrentEngine = m_Previous;
    }
    // Handles may outlive the engine; they must find their tweens dead, not dangling.
    for (auto* list : {&m_Tweens, &m_Added})
    {
        for (auto& tween : *list)
        {
            // Setting the flags directly, without Kill(), runs no callback while the engine is
            // going away.
            tween->m_Killed = true;
            tween->m_Engine = nullptr;
        }
    }
}

TweenHandle TweenEngine::Add(TweenHandle tween)
{
    // Null, already listed, nested and dead tweens come back unchanged, so adding one twice does
    // not step it twice a frame.
    if (!tween || tween->m_Engine || tween->IsNested() || !tween->IsActive())
    {
        return tween;
    }
    // A set m_Engine marks the tween as listed. During a step it waits in m_Added, so m_Tweens
    // keeps its contents until Compact.
    tween->m_Engine = this;
    (m_Updating ? m_Added : m_Tweens).push_back(tween);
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
    // Marks the start as given, so Startup does not ask the getter. The getter still serves
    // ChangeEndValue, and it returns `from`, not the value reached: a run from 0 to 10 that is at
    // 4 when its end becomes 20 goes from 0 to 20.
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
    // Steps arrive rounded: from 0 to 10 at progress 0.25, 2.5 is handed over as 3.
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
    auto tween = std::allocate_shared<Wait>(PoolAllocator<Wait>(), delay);
    tween->OnStepComplete(std::move(callback)).SetIgnoreTimeScale(ignoreTimeScale);
    return Add(tween);
}

SequenceHandle TweenEngine::NewSequence()
{
    auto sequence = std::allocate_shared<Sequence>(PoolAllocator<Sequence>());
    Add(sequence);
    return sequence;
}

void TweenEngine::Update(double scaledDt, double unscaledDt)
{
    if (m_Updating)
    {
        return;  // a callback cannot step the engine again
    }
    m_Updating = true;
    const std::size_t count = m_Tweens.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        // The list holds every tween until Compact, whatever callbacks drop: no count change per tween.
        Tween* tween = m_Tweens[i].get();
        if (!tween->IsActive() || tween->IsNested())
        {
            continue;
        }
        // Tested before Advance, so that no setter is called on a destroyed object.
        if (!tween->LinkAlive())
        {
            tween->Kill();
            continue;
        }
        // A paused or finished tween kept alive does not move (Advance would return at once).
        if (tween->m_Paused || tween->m_Complete)
        {
            continue;
        }
        tween->Advance(tween->FrameDelta(scaledDt, unscaledDt));
    }
    m_Updating = false;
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
                tween->m_Engine = nullptr;
            }
            return true;
        }
        return false;
    };
    // remove_if keeps the survivors in order and the newcomers follow them, which preserves
    // creation order from frame to frame.
    m_Tweens.erase(std::remove_if(m_Tweens.begin(), m_Tweens.end(), gone), m_Tweens.end());
    for (auto& tween : m_Added)
    {
        if (!gone(tween))
        {
            m_Tweens.push_back(std::move(tween));
        }
    }
    m_Added.clear();
}

template <class F>
int TweenEngine::ForEachMatch(const TweenId& key, F&& action)
{
    // A key built from a null object pointer is unset and touches nothing.
    if (!key.IsSet())
    {
        return 0;
    }
    // Actions run callbacks, which may add tweens; work on a snapshot.
    std::vector<TweenHandle> matches;
    for (auto* list : {&m_Tweens, &m_Added})
    {
        for (auto& tween : *list)
        {
            if (tween->IsActive() && !tween->IsNested() && tween->Matches(key))
            {
                matches.push_back(tween);
            }
        }
    }
    // The snapshot shares ownership, so a tween killed by an earlier action's callback still
    // exists here; it is passed to the action and counted all the same.
    for (auto& tween : matches)
    {
        action(*tween);
    }
    // Inside a step the erasing is left to Update, whose loop indexes m_Tweens up to a fixed
    // count.
    if (!m_Updating)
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
    // The same snapshot as in ForEachMatch without the key test, so tweens with no id or target
    // are included.
    std::vector<TweenHandle> all;
    for (auto* list : {&m_Tweens, &m_Added})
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
    if (!m_Updating)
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
    for (auto* list : {&m_Tweens, &m_Added})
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
    for (auto* list : {&m_Tweens, &m_Added})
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
    for (auto* list : {&m_Tweens, &m_Added})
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
    // A negative count would become a huge size in the reserve below, so both are raised to 0.
    m_TweenCapacity = std::max(tweenRoom, 0);
    m_SequenceCapacity = std::max(sequenceRoom, 0);
    // Tweens and sequences share one list: SetCapacity(500, 50) makes room for 550. reserve does
    // not shrink, so a smaller request changes just the reported figures.
    m_Tweens.reserve(static_cast<std::size_t>(m_TweenCapacity) + m_SequenceCapacity);
}

}  // namespace Ostrand::Platform
