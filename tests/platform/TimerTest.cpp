/*
 * Checks the Timer value type on its own and then the engine's delayed calls, which run callbacks
 * after a time or at a beat. The timer tests feed steps directly and need no engine, and many of
 * them compare a short text trace of triggers. The delayed-call tests step the engine, mostly by
 * 0.25 s, and compare the frame numbers noted by the callbacks. Those callbacks capture locals of
 * the test by reference, so the locals must live until the last step.
 */
#include "platform/Timer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CapturedLog.h"
#include "EngineFixture.h"

using namespace Ostrand::Platform;
using Testing::CapturedLog;
using Testing::EngineTest;

namespace
{

// Steps a timer and writes one character per step: 'x' trigger, '.' none; 'O' follows the step in
// which the timer became over.
std::string Trace(Timer timer, float step, int steps)
{
    std::string out;
    for (int i = 0; i < steps; ++i)
    {
        // Read before the update so that the mark is written once, in the step where the state
        // changes, and not in later steps.
        bool wasOver = timer.IsOver();
        out += timer.Update(step) ? 'x' : '.';
        if (!wasOver && timer.IsOver())
        {
            out += 'O';
        }
    }
    return out;
}

}  // namespace

TEST(Timer, StepsAsTheGameRulesExpect)
{
    struct Case
    {
        const char* name;
        Timer timer;
        float step;
        int steps;
        const char* expected;
    };
    // In the traces, delay and interval add up: 0.5 s and 1 s in 0.5 s steps first trigger at 1.5
    // s, the third step, then at 2.5 s. A duration counts from the end of the delay: 0.5 s after a
    // 0.5 s delay in 0.25 s steps triggers at 0.5, 0.75 and 1.0 s and is then over.
    const Case cases[] = {
        // Interval 1 with 0.4 s steps: the surplus of each trigger is dropped (1.2 -> 0).
        {"repeating drops surplus", Timer::Repeating(0, 1), 0.4f, 9, "..x..x..x"},
        {"delay then interval", Timer::Repeating(0.5f, 1), 0.5f, 6, "..x.x."},
        {"no interval fires every step", Timer::Repeating(0, 0), 0.1f, 3, "xxx"},
        // Over at the first trigger at which elapsed has reached the duration (2.5 -> trigger at 3).
        {"stage clock", Timer::Repeating(0, 1, 2.5f), 0.5f, 8, ".x.x.xO.."},
        {"trigger limit", Timer::Repeating(0, 0.5f, 0, 2), 0.5f, 4, "xxO.."},
        {"duration runs through its last step", Timer::Duration(1.0f), 0.25f, 6, "xxxxO.."},
        {"duration with delay", Timer::Duration(0.5f, 0.5f), 0.25f, 6, ".xxxO.."},
        {"duration 0 never ends", Timer::Duration(0.0f), 10.0f, 3, "xxx"},
        {"one shot", Timer::OneShot(0.5f), 0.25f, 4, ".xO.."},
        {"one shot without delay", Timer::OneShot(0.0f), 0.25f, 2, "xO."},
    };
    for (const Case& c : cases)
    {
        // The timer is passed by value, so the trace advances a copy and the table entry stays as
        // it was built.
        EXPECT_EQ(Trace(c.timer, c.step, c.steps), c.expected) << c.name;
    }
}

TEST(Timer, BadStepsCountAsNothing)
{
    Timer timer = Timer::Repeating(0, 1, 2);
    // A NaN added to the elapsed time would make it NaN for good, and a negative step would turn
    // it back. Two good steps afterwards still reach the 2 s limit exactly.
    for (float bad : {-5.0f, std::nanf("")})
    {
        EXPECT_FALSE(timer.Update(bad));
    }
    EXPECT_EQ(timer.Elapsed(), 0.0f);
    EXPECT_TRUE(timer.Update(1.0f));
    EXPECT_TRUE(timer.Update(1.0f));
    EXPECT_TRUE(timer.IsOver());
}

TEST(Timer, AnUnlimitedTimerKeepsCountingForDays)
{
    // Half-second steps for 65550 s: the elapsed part restarts at 65536 s, every second triggers.
    Timer relic = Timer::Repeating(0, 1);
    int triggers = 0;
    for (int i = 0; i < 131100; ++i)
    {
        triggers += relic.Update(0.5f) ? 1 : 0;
    }
    // 131100 steps of 0.5 s make 65550 s with one trigger per second. The restart of the elapsed
    // part loses none of them, and 65550 - 65536 leaves the 14 s checked below.
    EXPECT_EQ(triggers, 65550);
    EXPECT_EQ(relic.TriggerCount(), 65550);
    EXPECT_EQ(relic.Elapsed(), 14.0f);
    EXPECT_FALSE(relic.IsOver());

    // A limited one keeps every second of it.
    Timer stage = Timer::Repeating(0, 1, 70000);
    for (int i = 0; i < 131100; ++i)
    {
        stage.Update(0.5f);
    }
    // The limit of 70000 s is not reached, so the elapsed time does not restart. Multiples of 0.5
    // of this size are exact in a float, which allows the equality check.
    EXPECT_EQ(stage.Elapsed(), 65550.0f);
}

TEST(Timer, ResetStartsOverFromNothing)
{
    Timer combine = Timer::Duration(2.0f);
    // 1.5 s and 1.0 s pass the 2 s duration. After the reset the same 1.5 s must not be enough.
    combine.Update(1.5f);
    combine.Update(1.0f);
    EXPECT_TRUE(combine.IsOver());
    combine.Reset();
    EXPECT_FALSE(combine.IsOver());
    EXPECT_TRUE(combine.Update(1.5f));
    EXPECT_FALSE(combine.IsOver());
    EXPECT_EQ(combine.Elapsed(), 1.5f);

    Timer relic = Timer::Repeating(0, 1);
    relic.Update(0.75f);
    relic.Reset();
    // Had the 0.75 s from before the reset been kept, this step would reach 1.5 s and trigger.
    EXPECT_FALSE(relic.Update(0.75f));
    EXPECT_TRUE(relic.Update(0.25f));
}

TEST_F(EngineTest, DelayedCallsRunOnScaledOrUnscaledTime)
{
    std::vector<std::string> calls;
    Time::SetTimeScale(0.5);
    m_Engine.Delayed().Call(1.0, [&] { calls.push_back("scaled " + std::to_string(Time::FrameCount())); });
    m_Engine.Delayed().Call(
        1.0, [&] { calls.push_back("unscaled " + std::to_string(Time::FrameCount())); }, true);
    m_Engine.Delayed().Call(0.0, [&] { calls.push_back("now " + std::to_string(Time::FrameCount())); });
    Steps(8);
    // At half scale the second takes 8 steps in scaled time and 4 in unscaled time. A delay of 0
    // still waits for the first tick and does not run inside Call.
    EXPECT_EQ(calls, (std::vector<std::string>{"now 1", "unscaled 4", "scaled 8"}));
    EXPECT_EQ(m_Engine.Delayed().Count(), 0u);
}

TEST_F(EngineTest, DelayedCallsCancelByHandleOrId)
{
    int fired = 0;
    DelayedCallHandle handle = m_Engine.Delayed().Call(0.5, [&] { ++fired; });
    m_Engine.Delayed().Call(
        0.5, [&] { ++fired; }, false, "LuckyWheelRedDot");
    m_Engine.Delayed().Call(
        0.5, [&] { ++fired; }, false, "LuckyWheelRedDot");
    // Adds 10 where the others add 1, so a final value of 10 proves that this call ran and that
    // the three cancelled ones did not.
    m_Engine.Delayed().Call(
        0.5, [&] { fired += 10; }, false, "Other");
    EXPECT_TRUE(m_Engine.Delayed().IsActive("LuckyWheelRedDot"));
    EXPECT_TRUE(m_Engine.Delayed().Cancel(handle));
    // The handle is spent after the first cancel, so repeating it does no harm and reports false.
    EXPECT_FALSE(m_Engine.Delayed().Cancel(handle));
    EXPECT_EQ(m_Engine.Delayed().Cancel("LuckyWheelRedDot"), 2);
    Steps(2);
    EXPECT_EQ(fired, 10);
}

TEST_F(EngineTest, AOneShotCallIsNotActiveInsideItsOwnCallback)
{
    DelayedCallHandle handle;
    // Starts as true, so the check also fails if the callback never runs.
    bool activeInside = true;
    handle = m_Engine.Delayed().Call(0.25, [&] { activeInside = m_Engine.Delayed().IsActive(handle); });
    Step();
    EXPECT_FALSE(activeInside);
}

TEST_F(EngineTest, RepeatingCallsKeepTheirBeatAndCatchUpAfterALongFrame)
{
    std::vector<std::int64_t> frames;
    DelayedCallHandle ticker;
    ticker = m_Engine.Delayed().Repeat(
        0.5, [&] { frames.push_back(Time::FrameCount()); }, true);
    Steps(4);   // 0.25 .. 1.0: beats at 0.5 and 1.0
    Step(1.0);  // 2.0: the beats of 1.5 and 2.0 both come
    m_Engine.Delayed().Cancel(ticker);
    Steps(4);
    EXPECT_EQ(frames, (std::vector<std::int64_t>{2, 4, 5, 5}));

    int counted = 0;
    m_Engine.Delayed().Repeat(
        0.25, [&] { ++counted; }, false, 3);
    // Five steps would hold five beats of 0.25 s, but the limit ends the repetition after three.
    Steps(5);
    EXPECT_EQ(counted, 3);
}

TEST_F(EngineTest, CallsMadeDuringThePassWaitForTheNextTick)
{
    std::vector<std::int64_t> frames;
    m_Engine.Delayed().Call(0.0,
                            [&]
                            {
                                frames.push_back(Time::FrameCount());
                                m_Engine.Delayed().Call(0.0, [&] { frames.push_back(Time::FrameCount()); });
                            });
    Steps(2);
    // The inner call is already due when it is made, yet it runs one tick later. A callback that
    // queues itself again with no delay therefore cannot keep one pass going forever.
    EXPECT_EQ(frames, (std::vector<std::int64_t>{1, 2}));
}

TEST_F(EngineTest, AFailingDelayedCallIsLogged)
{
    CapturedLog log;
    int after = 0;
    // Queued before the counting call, so the count of 1 shows that the pass continues after the
    // exception.
    m_Engine.Delayed().Call(0.0, [] { throw std::runtime_error("call broke"); });
    m_Engine.Delayed().Call(0.0, [&] { ++after; });
    Step();
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(log.Contains(LogType::Exception, "call broke"));
}
