#include "platform/Timer.h"

#include <exception>
#include <string>
#include <utility>

#include "platform/ExceptionLog.h"
#include "platform/Log.h"
#include "platform/Scheduler.h"
#include "platform/Time.h"

namespace Ostrand::Platform
{

Timer::Timer(float delay, float interval, float duration, int maxTriggerCount)
    : delay(delay), interval(interval), duration(duration), maxTriggerCount(maxTriggerCount)
{
}

Timer Timer::Repeating(float delay, float interval, float duration, int maxTriggerCount)
{
    return Timer(delay, interval, duration, maxTriggerCount);
}

Timer Timer::Duration(float duration, float delay)
{
    return Timer(delay, 0.0f, duration, 0);
}

Timer Timer::OneShot(float delay)
{
    return Timer(delay, 0.0f, 0.0f, 1);
}

bool Timer::Update(float deltaTime)
{
    if (over)
    {
        return false;
    }
    if (!(deltaTime > 0.0f))
    {
        deltaTime = 0.0f;  // a negative or NaN step would corrupt the gathered time for good
    }
    if (delayGathered < delay)
    {
        delayGathered += deltaTime;
        if (delayGathered < delay)
        {
            return false;
        }
        deltaTime = delayGathered - delay;
    }
    elapsed += deltaTime;
    bool triggered = true;
    if (interval > 0.0f)
    {
        intervalGathered += deltaTime;
        triggered = intervalGathered >= interval;
        if (triggered)
        {
            intervalGathered = 0.0f;
        }
    }
    if (triggered)
    {
        ++triggerCount;
        if ((maxTriggerCount > 0 && triggerCount >= maxTriggerCount) ||
            (duration > 0.0f && elapsed >= duration))
        {
            over = true;
        }
    }
    return triggered;
}

void Timer::Reset()
{
    delayGathered = 0.0f;
    intervalGathered = 0.0f;
    elapsed = 0.0f;
    triggerCount = 0;
    over = false;
}

double DelayedCalls::Now(bool unscaled) const
{
    return unscaled ? time.UnscaledTime() : time.Time();
}

DelayedCallHandle DelayedCalls::Add(Call_ call)
{
    std::uint64_t id = nextId++;
    calls.emplace(id, std::move(call));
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
    return calls.erase(handle.Id()) != 0;
}

int DelayedCalls::Cancel(std::string_view id)
{
    int cancelled = 0;
    for (auto it = calls.begin(); it != calls.end();)
    {
        if (it->second.id == id)
        {
            it = calls.erase(it);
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
    for (const auto& [key, call] : calls)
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
    const std::uint64_t end = nextId;  // calls made during this pass wait for the next one
    for (auto it = calls.begin(); it != calls.end() && it->first < end;)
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
            calls.erase(it);
        }
        else
        {
            if (call.remaining > 0)
            {
                --call.remaining;
            }
            call.due += call.interval;  // without an interval it stays due: called once per pass
        }
        RunLogged("Delayed call", callback);
        // A repeating call that is due again (a long frame) is called again before moving on.
        auto next = calls.find(key);
        if (next != calls.end() && next->second.interval > 0.0 &&
            Now(next->second.unscaled) + Scheduler::TimeEpsilon >= next->second.due)
        {
            it = next;
        }
        else
        {
            it = calls.upper_bound(key);
        }
    }
}

}  // namespace Ostrand::Platform
