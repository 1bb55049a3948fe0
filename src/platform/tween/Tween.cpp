#include "platform/tween/Tween.h"

#include "platform/Log.h"
#include "platform/tween/Sequence.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Ostrand::Platform
{

namespace
{

// Frame times add up in floating point: a tween of 3 s fed 180 frames of 1/60 s must end on the
// 180th frame, not the 181st.
constexpr double TimeEpsilon = 1e-7;

double NonNegative(double value)
{
    return std::isfinite(value) && value > 0 ? value : 0.0;
}

}  // namespace

Tween::Tween(double seconds) : duration(NonNegative(seconds)) {}

void Tween::SetDuration(double seconds)
{
    duration = NonNegative(seconds);
}

Tween& Tween::SetEase(Ease value)
{
    ease = value;
    return *this;
}

Tween& Tween::SetDelay(double seconds)
{
    delay = NonNegative(seconds);
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type)
{
    loops = count < 0 ? Endless : std::max(count, 1);
    loopType = type;
    return *this;
}

Tween& Tween::SetId(TweenId value)
{
    id = std::move(value);
    return *this;
}

Tween& Tween::SetTarget(const void* value)
{
    target = value;
    return *this;
}

Tween& Tween::SetTimeScale(double scale)
{
    timeScale = std::isfinite(scale) ? std::max(scale, 0.0) : 0.0;
    return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore)
{
    ignoreTimeScale = ignore;
    return *this;
}

Tween& Tween::SetAutoKill(bool value)
{
    autoKill = value;
    return *this;
}

Tween& Tween::SetRelative(bool value)
{
    relative = value;
    return *this;
}

Tween& Tween::SetLink(const Object& object)
{
    linked = true;
    link = &object;
    return *this;
}

Tween& Tween::OnStart(Callback callback)
{
    onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(Callback callback)
{
    onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(Callback callback)
{
    onStepComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(Callback callback)
{
    onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(Callback callback)
{
    onKill = std::move(callback);
    return *this;
}

Tween& Tween::OnRewind(Callback callback)
{
    onRewind = std::move(callback);
    return *this;
}

double Tween::FullDuration() const
{
    if (loops == Endless && duration > 0)
    {
        return std::numeric_limits<double>::infinity();
    }
    return delay + duration * (loops == Endless ? 1 : loops);
}

bool Tween::IsPlaying() const
{
    if (killed || paused || complete)
    {
        return false;
    }
    return parent ? parent->IsPlaying() : true;
}

bool Tween::Matches(const TweenId& key) const
{
    if (!key.IsSet())
    {
        return false;
    }
    return id == key || (key.Object() && key.Object() == target);
}

void Tween::Play()
{
    if (!killed && !parent)
    {
        paused = false;
    }
}

void Tween::Pause()
{
    if (!killed && !parent)
    {
        paused = true;
    }
}

void Tween::PlayBackwards()
{
    if (killed || parent)
    {
        return;
    }
    backwards = true;
    paused = false;
    complete = false;
}

void Tween::PlayForward()
{
    if (killed || parent)
    {
        return;
    }
    backwards = false;
    paused = false;
}

void Tween::Restart()
{
    if (killed)
    {
        return;
    }
    if (parent)
    {
        Log::Warning("Tween.Restart: a tween inside a sequence is driven by its sequence");
        return;
    }
    ++generation;
    if (started)
    {
        MoveTo(0, false);
    }
    position = 0;
    completedLoops = 0;
    complete = false;
    paused = false;
    backwards = false;
    Rewound();
}

void Tween::Complete()
{
    if (killed || complete)
    {
        return;
    }
    if (parent)
    {
        Log::Warning("Tween.Complete: a tween inside a sequence is driven by its sequence");
        return;
    }
    ++generation;
    backwards = false;
    if (loops == Endless && duration > 0)
    {
        MoveTo(delay + duration * (completedLoops + 1), true);
        Finish(true);
        return;
    }
    MoveTo(FullDuration(), true);
}

void Tween::Kill(bool completeFirst)
{
    if (killed)
    {
        return;
    }
    if (parent)
    {
        Log::Warning("Tween.Kill: a tween inside a sequence is killed with its sequence");
        return;
    }
    if (completeFirst && !complete)
    {
        Complete();
        if (killed)
        {
            return;  // the completion auto-killed it
        }
    }
    MarkKilled();
}

void Tween::MarkKilled()
{
    if (killed)
    {
        return;
    }
    ++generation;
    killed = true;
    Killed();
    Run(onKill);
}

double Tween::LegProgress(int loop, double t) const
{
    double raw = duration > 0 ? std::clamp(t / duration, 0.0, 1.0) : 1.0;
    if (loopType == LoopType::Yoyo && loop % 2 == 1)
    {
        raw = 1.0 - raw;
    }
    return raw;
}

void Tween::Render(int loop, double t, bool /*fire*/)
{
    Apply(EaseValue(ease, LegProgress(loop, t)));
}

double Tween::FrameDelta(double scaledDt, double unscaledDt) const
{
    return (ignoreTimeScale ? unscaledDt : scaledDt) * timeScale;
}

void Tween::Advance(double dt)
{
    if (killed || paused || complete)
    {
        return;
    }
    const double step = std::isfinite(dt) ? std::max(dt, 0.0) : 0.0;
    if (!backwards)
    {
        MoveTo(position + step, true);
        return;
    }
    const unsigned run = generation;
    const double back = position - step;
    MoveTo(back <= TimeEpsilon ? 0.0 : back, true);
    if (!killed && generation == run && backwards && position <= 0)
    {
        backwards = false;
        paused = true;
        Run(onRewind);
    }
}

void Tween::MoveTo(double newPosition, bool fire)
{
    const double full = FullDuration();
    newPosition = std::clamp(newPosition, 0.0, full);
    if (started && newPosition == position && (complete || newPosition > 0))
    {
        return;
    }
    const bool forward = newPosition >= position;
    position = newPosition;
    // A callback that restarts, completes or kills this tween takes over; stop here then.
    const unsigned run = generation;
    auto fireAndCheck = [&](const Callback& callback)
    {
        if (fire)
        {
            Run(callback);
        }
        return !killed && generation == run;
    };

    if (position + TimeEpsilon < delay)
    {
        if (started)
        {
            completedLoops = 0;
            complete = false;
            Render(0, 0, fire);
        }
        return;
    }
    if (!started)
    {
        started = true;
        Startup();
        if (!fireAndCheck(onStart))
        {
            return;
        }
    }

    const double content = std::max(position - delay, 0.0);
    const int loopCount = loops == Endless ? -1 : loops;
    if (duration <= 0)
    {
        // A zero-length tween runs all its loops at once.
        const int last = loopCount < 0 ? 1 : loopCount;
        while (completedLoops < last)
        {
            Render(completedLoops, 0, fire);
            ++completedLoops;
            if (!fireAndCheck(onStepComplete))
            {
                return;
            }
        }
        if (fireAndCheck(onUpdate))
        {
            Finish(fire);
        }
        return;
    }

    int done = static_cast<int>(std::min((content + TimeEpsilon) / duration, 2.0e9));
    if (loopCount >= 0)
    {
        done = std::min(done, loopCount);
    }
    if (!forward || done < completedLoops)
    {
        completedLoops = done;
        complete = false;
    }
    while (completedLoops < done)
    {
        Render(completedLoops, duration, fire);
        ++completedLoops;
        if (!fireAndCheck(onStepComplete))
        {
            return;
        }
    }
    const bool ended = loopCount >= 0 && done >= loopCount;
    if (!ended)
    {
        Render(done, std::max(content - done * duration, 0.0), fire);
    }
    if (fireAndCheck(onUpdate) && ended && forward)
    {
        Finish(fire);
    }
}

void Tween::Finish(bool fire)
{
    if (complete || killed)
    {
        return;
    }
    complete = true;
    if (fire)
    {
        Run(onComplete);
    }
    if (autoKill && complete && !killed && !parent)
    {
        MarkKilled();
    }
}

}  // namespace Ostrand::Platform
