/*
 * Keeps a tween's position on a timeline made of its delay and its loops, and turns each move
 * along it into rendered values and callbacks. Advance converts a frame step into a target
 * position, and MoveTo does the work: it starts the tween, finishes the loops passed, shows the
 * current one and hands over to Finish at the end. Restart and Complete go through MoveTo as well.
 * Since a callback may call back into the tween, Restart, Complete and MarkKilled raise
 * m_Generation, which tells a MoveTo further up the stack to stop.
 */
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
    // NaN, infinities and negatives all become 0, so durations and delays are finite and only an
    // endless tween has an infinite full length.
    return std::isfinite(value) && value > 0 ? value : 0.0;
}

}  // namespace

Tween::Tween(double seconds) : m_Duration(NonNegative(seconds)) {}

void Tween::SetDuration(double seconds)
{
    m_Duration = NonNegative(seconds);
}

Tween& Tween::SetEase(Ease value)
{
    m_Ease = value;
    return *this;
}

Tween& Tween::SetDelay(double seconds)
{
    m_Delay = NonNegative(seconds);
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type)
{
    m_Loops = count < 0 ? Endless : std::max(count, 1);
    m_LoopType = type;
    return *this;
}

Tween& Tween::SetId(TweenId value)
{
    m_Id = std::move(value);
    return *this;
}

Tween& Tween::SetTarget(const void* value)
{
    m_Target = value;
    return *this;
}

Tween& Tween::SetTimeScale(double scale)
{
    m_TimeScale = std::isfinite(scale) ? std::max(scale, 0.0) : 0.0;
    return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore)
{
    m_IgnoreTimeScale = ignore;
    return *this;
}

Tween& Tween::SetAutoKill(bool value)
{
    m_AutoKill = value;
    return *this;
}

Tween& Tween::SetRelative(bool value)
{
    m_Relative = value;
    return *this;
}

Tween& Tween::SetLink(const Object& object)
{
    m_Linked = true;
    m_Link = &object;
    return *this;
}

Tween& Tween::OnStart(Callback callback)
{
    m_OnStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(Callback callback)
{
    m_OnUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(Callback callback)
{
    m_OnStepComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(Callback callback)
{
    m_OnComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(Callback callback)
{
    m_OnKill = std::move(callback);
    return *this;
}

Tween& Tween::OnRewind(Callback callback)
{
    m_OnRewind = std::move(callback);
    return *this;
}

double Tween::FullDuration() const
{
    if (m_Loops == Endless && m_Duration > 0)
    {
        return std::numeric_limits<double>::infinity();
    }
    // A delay of 1 s and three loops of 2 s give 7. An endless tween of zero length counts a
    // single loop, which keeps the result finite.
    return m_Delay + m_Duration * (m_Loops == Endless ? 1 : m_Loops);
}

bool Tween::IsPlaying() const
{
    if (m_Killed || m_Paused || m_Complete)
    {
        return false;
    }
    return m_Parent ? m_Parent->IsPlaying() : true;
}

bool Tween::Matches(const TweenId& key) const
{
    // An unset key matches nothing, so it cannot pick up tweens that have no id.
    if (!key.IsSet())
    {
        return false;
    }
    return m_Id == key || (key.Object() && key.Object() == m_Target);
}

void Tween::Play()
{
    if (!m_Killed && !m_Parent)
    {
        m_Paused = false;
    }
}

void Tween::Pause()
{
    if (!m_Killed && !m_Parent)
    {
        m_Paused = true;
    }
}

void Tween::PlayBackwards()
{
    if (m_Killed || m_Parent)
    {
        return;
    }
    m_Backwards = true;
    m_Paused = false;
    // Advance ignores a complete tween, so the flag must go before it can run back. PlayForward
    // leaves the flag alone: a tween resting at its end stays there until Restart.
    m_Complete = false;
}

void Tween::PlayForward()
{
    if (m_Killed || m_Parent)
    {
        return;
    }
    m_Backwards = false;
    m_Paused = false;
}

void Tween::Restart()
{
    if (m_Killed)
    {
        return;
    }
    if (m_Parent)
    {
        Log::Warning("Tween.Restart: a tween inside a sequence is driven by its sequence");
        return;
    }
    // Raised before the move, so a MoveTo that is running the calling callback gives up instead of
    // overwriting the reset state below.
    ++m_Generation;
    if (m_Started)
    {
        // Shows the start state without callbacks. m_Started stays set, so Startup and OnStart do
        // not run a second time.
        MoveTo(0, false);
    }
    m_Position = 0;
    m_CompletedLoops = 0;
    m_Complete = false;
    m_Paused = false;
    m_Backwards = false;
    Rewound();
}

void Tween::Complete()
{
    if (m_Killed || m_Complete)
    {
        return;
    }
    if (m_Parent)
    {
        Log::Warning("Tween.Complete: a tween inside a sequence is driven by its sequence");
        return;
    }
    ++m_Generation;
    m_Backwards = false;
    if (m_Loops == Endless && m_Duration > 0)
    {
        // The full length is infinite here, so the target is the end of the current loop. MoveTo
        // never finishes an endless tween, which is why Finish is called directly.
        MoveTo(m_Delay + m_Duration * (m_CompletedLoops + 1), true);
        Finish(true);
        return;
    }
    MoveTo(FullDuration(), true);
}

void Tween::Kill(bool completeFirst)
{
    if (m_Killed)
    {
        return;
    }
    if (m_Parent)
    {
        Log::Warning("Tween.Kill: a tween inside a sequence is killed with its sequence");
        return;
    }
    if (completeFirst && !m_Complete)
    {
        Complete();
        if (m_Killed)
        {
            return;  // the completion auto-killed it
        }
    }
    MarkKilled();
}

// Has no parent check, unlike Kill, so it also works on a nested tween. The flag is set before
// Killed and OnKill run, so a Kill from inside them returns at once.
void Tween::MarkKilled()
{
    if (m_Killed)
    {
        return;
    }
    ++m_Generation;
    m_Killed = true;
    Killed();
    Run(m_OnKill);
}

double Tween::LegProgress(int loop, double t) const
{
    double raw = m_Duration > 0 ? std::clamp(t / m_Duration, 0.0, 1.0) : 1.0;
    // Loops count from 0, so the second run is the first to go back: a quarter of the way through
    // loop 1 gives 0.75. Render eases after this turn, so the way back retraces the same curve.
    if (m_LoopType == LoopType::Yoyo && loop % 2 == 1)
    {
        raw = 1.0 - raw;
    }
    return raw;
}

void Tween::Render(int loop, double t, bool /*fire*/)
{
    Apply(EaseValue(m_Ease, LegProgress(loop, t)));
}

double Tween::FrameDelta(double scaledDt, double unscaledDt) const
{
    return (m_IgnoreTimeScale ? unscaledDt : scaledDt) * m_TimeScale;
}

void Tween::Advance(double dt)
{
    if (m_Killed || m_Paused || m_Complete)
    {
        return;
    }
    const double step = std::isfinite(dt) ? std::max(dt, 0.0) : 0.0;
    if (!m_Backwards)
    {
        MoveTo(m_Position + step, true);
        return;
    }
    const unsigned run = m_Generation;
    const double back = m_Position - step;
    // A remainder within the epsilon snaps to 0, otherwise rounding could cost one more frame
    // before the rewind is noticed.
    MoveTo(back <= TimeEpsilon ? 0.0 : back, true);
    // OnUpdate may have killed, restarted or turned the tween round during the move; the rewind
    // then no longer applies. PlayForward does not raise the generation, so the direction is
    // tested separately.
    if (!m_Killed && m_Generation == run && m_Backwards && m_Position <= 0)
    {
        m_Backwards = false;
        // Paused before the callback runs, so a Play or PlayForward inside OnRewind takes effect.
        m_Paused = true;
        Run(m_OnRewind);
    }
}

void Tween::MoveTo(double newPosition, bool fire)
{
    const double full = FullDuration();
    newPosition = std::clamp(newPosition, 0.0, full);
    // Staying in place does nothing, except at position 0 while incomplete: a restarted tween of
    // zero length has nowhere else to move and would never finish.
    if (m_Started && newPosition == m_Position && (m_Complete || newPosition > 0))
    {
        return;
    }
    const bool forward = newPosition >= m_Position;
    m_Position = newPosition;
    // A callback that restarts, completes or kills this tween takes over; stop here then.
    const unsigned run = m_Generation;
    auto fireAndCheck = [&](const Callback& callback)
    {
        if (fire)
        {
            Run(callback);
        }
        return !m_Killed && m_Generation == run;
    };

    if (m_Position + TimeEpsilon < m_Delay)
    {
        if (m_Started)
        {
            // Moving back into the delay of a started tween shows the start of the first loop.
            m_CompletedLoops = 0;
            m_Complete = false;
            Render(0, 0, fire);
        }
        return;
    }
    if (!m_Started)
    {
        m_Started = true;
        Startup();
        if (!fireAndCheck(m_OnStart))
        {
            return;
        }
    }

    const double content = std::max(m_Position - m_Delay, 0.0);
    const int loopCount = m_Loops == Endless ? -1 : m_Loops;
    if (m_Duration <= 0)
    {
        // A zero-length tween runs all its loops at once.
        const int last = loopCount < 0 ? 1 : loopCount;
        while (m_CompletedLoops < last)
        {
            Render(m_CompletedLoops, 0, fire);
            ++m_CompletedLoops;
            if (!fireAndCheck(m_OnStepComplete))
            {
                return;
            }
        }
        if (fireAndCheck(m_OnUpdate))
        {
            Finish(fire);
        }
        return;
    }

    // With delay 1, duration 2 and three loops, position 5.5 gives content 4.5 and done 2: loops 0
    // and 1 are finished below, then loop 2 is shown at 0.5. The cap keeps the cast within int
    // range.
    int done = static_cast<int>(std::min((content + TimeEpsilon) / m_Duration, 2.0e9));
    if (loopCount >= 0)
    {
        done = std::min(done, loopCount);
    }
    // Going back only lowers the count, so OnStepComplete does not run for loops passed in
    // reverse.
    if (!forward || done < m_CompletedLoops)
    {
        m_CompletedLoops = done;
        m_Complete = false;
    }
    while (m_CompletedLoops < done)
    {
        // Each loop passed is shown at its full length before its callback, even when one long
        // step crosses several.
        Render(m_CompletedLoops, m_Duration, fire);
        ++m_CompletedLoops;
        if (!fireAndCheck(m_OnStepComplete))
        {
            return;
        }
    }
    const bool ended = loopCount >= 0 && done >= loopCount;
    // At the end the last loop has already been shown above, and there is no loop numbered `done`
    // to show.
    if (!ended)
    {
        Render(done, std::max(content - done * m_Duration, 0.0), fire);
    }
    if (fireAndCheck(m_OnUpdate) && ended && forward)
    {
        Finish(fire);
    }
}

void Tween::Finish(bool fire)
{
    if (m_Complete || m_Killed)
    {
        return;
    }
    m_Complete = true;
    if (fire)
    {
        Run(m_OnComplete);
    }
    // OnComplete may have called Restart or PlayBackwards, which clear m_Complete; the tween is
    // then in use again and must not be killed. Nested tweens are left to their sequence.
    if (m_AutoKill && m_Complete && !m_Killed && !m_Parent)
    {
        MarkKilled();
    }
}

}  // namespace Ostrand::Platform
