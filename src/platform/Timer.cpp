/*
 * Provides two ways to act after a time: a Timer that its owner steps with deltas, and
 * DelayedCalls, which holds callbacks with absolute due times. Timer::Update adds up the deltas
 * and returns whether the timer triggered. DelayedCalls::Update walks the calls by ascending id
 * and compares each due time with the scaled or unscaled clock, and callbacks may add or cancel
 * calls during that walk.
 */
#include "platform/Timer.h"

#include <exception>
#include <limits>
#include <string>
#include <utility>

#include "platform/ExceptionLog.h"
#include "platform/Log.h"
#include "platform/Scheduler.h"
#include "platform/Time.h"

namespace Ostrand::Platform
{

Timer::Timer(float delay, float interval, float duration, int maxTriggerCount)
    : m_Delay(delay), m_Interval(interval), m_Duration(duration), m_MaxTriggerCount(maxTriggerCount)
{
}

Timer Timer::Repeating(float delay, float interval, float duration, int maxTriggerCount)
{
    return Timer(delay, interval, duration, maxTriggerCount);
}

Timer Timer::Duration(float duration, float delay)
{
    // With no interval and no trigger limit, this triggers on every update after the delay until
    // the duration has passed.
    return Timer(delay, 0.0f, duration, 0);
}

Timer Timer::OneShot(float delay)
{
    return Timer(delay, 0.0f, 0.0f, 1);
}

bool Timer::Update(float deltaTime)
{
    if (m_Over)
    {
        return false;
    }
    if (!(deltaTime > 0.0f))
    {
        deltaTime = 0.0f;  // a negative or NaN step would corrupt the gathered time for good
    }
    if (m_DelayGathered < m_Delay)
    {
        m_DelayGathered += deltaTime;
        if (m_DelayGathered < m_Delay)
        {
            return false;
        }
        // Only the time beyond the delay counts on: with a delay of 1, 0.75 gathered and a step of
        // 0.5, 0.25 is left.
        deltaTime = m_DelayGathered - m_Delay;
    }
    m_Elapsed += deltaTime;
    // Wraps only without a duration, because the end check below needs the true elapsed time.
    if (m_Duration <= 0.0f && m_Elapsed >= ElapsedWrap)
    {
        m_Elapsed -= ElapsedWrap;
    }
    bool triggered = true;
    if (m_Interval > 0.0f)
    {
        m_IntervalGathered += deltaTime;
        triggered = m_IntervalGathered >= m_Interval;
        if (triggered)
        {
            // Starts again from zero, so a long step triggers once: an interval of 1 and a step of
            // 2.5 give one trigger and carry nothing over.
            m_IntervalGathered = 0.0f;
        }
    }
    if (triggered)
    {
        // Stops at the largest int, as a timer without a limit could otherwise overflow the count.
        if (m_TriggerCount < std::numeric_limits<int>::max())
        {
            ++m_TriggerCount;
        }
        // The end is checked only on a trigger. With interval 1, duration 1.5 and steps of 0.5,
        // the timer triggers at 1 and is over at 2, not at 1.5.
        if ((m_MaxTriggerCount > 0 && m_TriggerCount >= m_MaxTriggerCount) ||
            (m_Duration > 0.0f && m_Elapsed >= m_Duration))
        {
            m_Over = true;
        }
    }
    return triggered;
}

void Timer::Reset()
{
    m_DelayGathered = 0.0f;
    m_IntervalGathered = 0.0f;
    m_Elapsed = 0.0f;
    m_TriggerCount = 0;
    m_Over = false;
}

double DelayedCalls::Now(bool unscaled) const
{
    return unscaled ? m_Time.UnscaledTime() : m_Time.Time();
}

DelayedCallHandle DelayedCalls::Add(Call_ call)
{
    std::uint64_t id = m_NextId++;
    m_Calls.emplace(id, std::move(call));
    return DelayedCallHandle(id);
}

DelayedCallHandle DelayedCalls::Call(double delay, std::function<void()> callback, bool ignoreTimeScale,
                                     std::string id)
{
    if (!callback)
    {
        return {};
    }
    double wait = delay > 0.0 ? delay : 0.0;  // also turns NaN into 0
    return Add({Now(ignoreTimeScale) + wait, 0.0, 1, ignoreTimeScale, std::move(id), std::move(callback)});
}

DelayedCallHandle DelayedCalls::Repeat(double interval, std::function<void()> callback, bool ignoreTimeScale,
                                       int repeatCount, std::string id)
{
    // A negative count repeats until cancelled, since Update only counts down positive ones.
    if (!callback || repeatCount == 0)
    {
        return {};
    }
    double step = interval > 0.0 ? interval : 0.0;
    return Add({Now(ignoreTimeScale) + step, step, repeatCount, ignoreTimeScale, std::move(id),
                std::move(callback)});
}

bool DelayedCalls::Cancel(DelayedCallHandle handle)
{
    return m_Calls.erase(handle.Id()) != 0;
}

int DelayedCalls::Cancel(std::string_view id)
{
    int cancelled = 0;
    for (auto it = m_Calls.begin(); it != m_Calls.end();)
    {
        if (it->second.id == id)
        {
            it = m_Calls.erase(it);
            ++cancelled;
        }
        else
        {
            ++it;
        }
    }
    return cancelled;
}

bool DelayedCalls::IsActive(std::string_view id) const
{
    for (const auto& [key, call] : m_Calls)
    {
        if (call.id == id)
        {
            return true;
        }
    }
    return false;
}

void DelayedCalls::Update()
{
    const std::uint64_t end = m_NextId;  // calls made during this pass wait for the next one
    for (auto it = m_Calls.begin(); it != m_Calls.end() && it->first < end;)
    {
        std::uint64_t key = it->first;
        Call_& call = it->second;
        if (Now(call.unscaled) + Scheduler::TimeEpsilon < call.due)
        {
            ++it;
            continue;
        }
        // Take the callback out so the call can cancel itself (or anything else) while it runs.
        std::function<void()> callback = call.callback;
        bool last = call.remaining == 1;
        if (last)
        {
            // Erased before it runs, so inside its own callback a last call is no longer active.
            m_Calls.erase(it);
        }
        else
        {
            if (call.remaining > 0)
            {
                --call.remaining;
            }
            // Steps from the old due time, not from now, so late frames cause no drift. Due at 1
            // with interval 0.5 and the clock at 2.1, it runs for 1, 1.5 and 2 in this pass and is
            // next due at 2.5.
            call.due += call.interval;  // without an interval it stays due: called once per pass
        }
        RunLogged("Delayed call", callback);
        // A repeating call that is due again (a long frame) is called again before moving on.
        auto next = m_Calls.find(key);
        // The call is looked up again by key because the callback may have erased it. The interval
        // must be positive here, or a call that stays due would loop forever.
        if (next != m_Calls.end() && next->second.interval > 0.0 &&
            Now(next->second.unscaled) + Scheduler::TimeEpsilon >= next->second.due)
        {
            it = next;
        }
        else
        {
            // Finds the next higher id even when this call is gone.
            it = m_Calls.upper_bound(key);
        }
    }
}

}  // namespace Ostrand::Platform
