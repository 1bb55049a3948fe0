#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Ostrand::Platform
{

class FrameTime;

// A timer its owner steps with a frame or logic step. After `delay` (whose surplus carries on),
// the interval part gathers each step and triggers once it reaches `interval`, then restarts from
// 0 and drops the surplus; an interval of 0 or less triggers at every step. The elapsed part gathers
// without loss; the timer is over at the first trigger at which elapsed has reached `duration`
// (0 or less: no limit) or the trigger count has reached `maxTriggerCount` (0 or less: no limit).
// Seconds are single precision, as the game's step lengths are. Without a duration limit nothing
// ends by the elapsed part, which then restarts from the surplus every ElapsedWrap seconds, so that a
// timer running for days keeps counting instead of stalling where a step no longer adds; the trigger
// count stops at the int maximum.
class Timer
{
public:
    static constexpr float ElapsedWrap = 65536.0f;

    static Timer Repeating(float delay, float interval, float duration = 0.0f, int maxTriggerCount = 0);
    // Triggers at every step once the delay has passed, up to and including the step in which the
    // running time reaches `duration`; nothing afterwards. A duration of 0 or less never ends.
    static Timer Duration(float duration, float delay = 0.0f);
    // Triggers once, in the step in which `delay` has passed.
    static Timer OneShot(float delay);

    // Returns true when the timer triggers in this step.
    bool Update(float deltaTime);
    // Back to the start: nothing gathered, not over.
    void Reset();

    bool IsOver() const { return m_Over; }
    float Elapsed() const { return m_Elapsed; }
    int TriggerCount() const { return m_TriggerCount; }
    float Delay() const { return m_Delay; }
    float Interval() const { return m_Interval; }
    float DurationLimit() const { return m_Duration; }

private:
    Timer(float delay, float interval, float duration, int maxTriggerCount);

    float m_Delay;
    float m_Interval;
    float m_Duration;
    int m_MaxTriggerCount;
    float m_DelayGathered = 0.0f;
    float m_IntervalGathered = 0.0f;
    float m_Elapsed = 0.0f;
    int m_TriggerCount = 0;
    bool m_Over = false;
};

class DelayedCallHandle
{
public:
    DelayedCallHandle() = default;
    explicit DelayedCallHandle(std::uint64_t id) : m_Id(id) {}
    std::uint64_t Id() const { return m_Id; }
    bool IsValid() const { return m_Id != 0; }
    friend bool operator==(DelayedCallHandle, DelayedCallHandle) = default;

private:
    std::uint64_t m_Id = 0;
};

// Calls run later on the engine's scaled or unscaled time, fired in the timers phase of the tick.
// A call is due once its time base has advanced by the delay since it was made; a delay of 0 or less
// is due in the current tick's timers phase (or the next one when made during that phase).
class DelayedCalls
{
public:
    explicit DelayedCalls(const FrameTime& time) : m_Time(time) {}

    DelayedCallHandle Call(double delay, std::function<void()> callback, bool ignoreTimeScale = false,
                           std::string id = {});
    // Every `interval` seconds (the first after `interval`), `repeatCount` times or forever (< 0).
    // Missed intervals of a long frame are all called; an interval of 0 or less calls once per tick.
    DelayedCallHandle Repeat(double interval, std::function<void()> callback, bool ignoreTimeScale = false,
                             int repeatCount = -1, std::string id = {});

    bool Cancel(DelayedCallHandle handle);
    // Cancels every call made with this id; returns how many.
    int Cancel(std::string_view id);
    void CancelAll() { m_Calls.clear(); }
    // False for a finished one-shot call, also inside its own callback.
    bool IsActive(DelayedCallHandle handle) const { return m_Calls.count(handle.Id()) != 0; }
    bool IsActive(std::string_view id) const;
    std::size_t Count() const { return m_Calls.size(); }

    void Update();

private:
    struct Call_
    {
        double due;
        double interval;
        int remaining;  // < 0: forever
        bool unscaled;
        std::string id;
        std::function<void()> callback;
    };
    double Now(bool unscaled) const;
    DelayedCallHandle Add(Call_ call);

    const FrameTime& m_Time;
    std::map<std::uint64_t, Call_> m_Calls;
    std::uint64_t m_NextId = 1;
};

}  // namespace Ostrand::Platform
