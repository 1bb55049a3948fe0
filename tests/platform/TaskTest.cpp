/*
 * Exercises tasks, coroutines that return a value or an exception to whoever awaits them, together
 * with the completion sources and the scheduler that resume them. The helper coroutines run up to
 * their first wait as soon as they are called, and later progress comes from stepping the engine.
 * Ownership matters throughout: destroying a Task cancels its wait, while Forget leaves it to the
 * engine. The last tests use an engine of their own or none at all.
 */
#include "platform/Task.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "CapturedLog.h"
#include "EngineFixture.h"

using namespace Ostrand::Platform;
using Testing::CapturedLog;
using Testing::EngineTest;

namespace
{

Task<int> Answer(std::vector<std::string>& log)
{
    log.push_back("answer starts");
    co_await Delay(1.0);
    log.push_back("answer ends");
    co_return 42;
}

// Suspends with the inner task and goes on when that one finishes, so a single delay drives both
// coroutines.
Task<int> Doubled(std::vector<std::string>& log)
{
    int value = co_await Answer(log);
    co_return value * 2;
}

Task<std::string> Fails()
{
    co_await NextFrame();
    throw std::runtime_error("server said no");
}

Task<std::string> Catches()
{
    try
    {
        // The co_await has to stand inside the try block, because the inner exception is rethrown
        // at that point.
        co_return co_await Fails();
    }
    catch (const std::runtime_error& error)
    {
        co_return std::string("caught: ") + error.what();
    }
}

// Takes the source by value. Copies share one state, so completing the test's own object also
// wakes the coroutines that hold a copy.
Task<int> AwaitSource(CompletionSource<int> source, std::vector<std::string>& log)
{
    log.push_back("waiting");
    int value = co_await source;
    log.push_back("got " + std::to_string(value));
    co_return value;
}

Task<> FramesThenDone(int* frames)
{
    co_await NextFrame();
    ++*frames;
    co_await NextFrame();
    ++*frames;
}

// Destroyed with its frame: lets a test see that a cancelled coroutine cleans up.
struct Witness
{
    bool* destroyed;
    // Writes through a pointer, so the flag must outlive the coroutine frame that holds this
    // object.
    ~Witness() { *destroyed = true; }
};

Task<> WaitForever(CompletionSource<> never, bool* destroyed, bool* resumed)
{
    // Built before the wait so that it already sits in the suspended frame when that frame is
    // destroyed.
    Witness witness{destroyed};
    co_await never;
    *resumed = true;
}

}  // namespace

TEST_F(EngineTest, TasksStartAtOnceAndResumeFromTheTick)
{
    std::vector<std::string> log;
    Task<int> task = Doubled(log);
    // No step has run yet: the call itself went through both coroutines up to the delay.
    EXPECT_EQ(log, (std::vector<std::string>{"answer starts"}));
    EXPECT_FALSE(task.IsDone());
    Steps(3);  // 0.75 s
    EXPECT_FALSE(task.IsDone());
    Step();  // 1.0 s
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(task.Result(), 84);
}

TEST_F(EngineTest, DelayIgnoresTheTimeScaleAndDelayScaledFollowsIt)
{
    int unscaled = 0;
    int scaled = 0;
    // Captures nothing and takes its inputs as parameters, which are copied into the coroutine
    // frame and remain valid across the wait.
    auto wait = [](int* frames, bool useScale) -> Task<>
    {
        if (useScale)
        {
            co_await DelayScaled(1.0);
        }
        else
        {
            co_await Delay(1.0);
        }
        *frames = static_cast<int>(Time::FrameCount());
    };
    Time::SetTimeScale(0.5);
    Task<> a = wait(&unscaled, false);
    Task<> b = wait(&scaled, true);
    // A 0.25 s step counts as 0.125 s in scaled time, so one second takes 4 steps unscaled and 8
    // steps scaled.
    Steps(8);
    EXPECT_EQ(unscaled, 4);
    EXPECT_EQ(scaled, 8);
}

TEST_F(EngineTest, SixtyFramesOfASixtiethMakeOneSecond)
{
    int frame = 0;
    auto wait = [](int* at) -> Task<>
    {
        co_await Delay(1.0);
        *at = static_cast<int>(Time::FrameCount());
    };
    Task<> task = wait(&frame);
    // Adding 1/60 sixty times is not exact in floating point, and the delay must still end in
    // frame 60. The extra step makes a late end show up as 61.
    Steps(61, 1.0 / 60.0);
    EXPECT_EQ(frame, 60);
}

TEST_F(EngineTest, ExceptionsReachTheAwaiter)
{
    Task<std::string> task = Catches();
    Step();
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(task.Result(), "caught: server said no");

    // Nobody awaits this one, so the exception stays in the task and is thrown when the result is
    // read.
    Task<std::string> direct = Fails();
    Step();
    EXPECT_TRUE(direct.IsFaulted());
    EXPECT_THROW(direct.Result(), std::runtime_error);
}

TEST_F(EngineTest, ACompletionSourceResumesItsAwaitersFromTheNextRoutinePhase)
{
    std::vector<std::string> log;
    CompletionSource<int> source;
    Task<int> first = AwaitSource(source, log);
    Task<int> second = AwaitSource(source, log);
    Step();
    EXPECT_TRUE(source.TrySetResult(7));
    EXPECT_FALSE(source.TrySetResult(8));  // completes once
    // Completing the source does not run the awaiters inside TrySetResult. The log stays as it was
    // until the next step.
    EXPECT_EQ(log, (std::vector<std::string>{"waiting", "waiting"}));
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"waiting", "waiting", "got 7", "got 7"}));
    EXPECT_EQ(first.Result() + second.Result(), 14);

    // Awaiting a completed source goes on at once.
    Task<int> late = AwaitSource(source, log);
    EXPECT_TRUE(late.IsDone());
}

TEST_F(EngineTest, ACompletionSourceCanFailItsAwaiters)
{
    CompletionSource<int> source;
    std::vector<std::string> log;
    Task<int> task = AwaitSource(source, log);
    source.TrySetException(std::make_exception_ptr(std::runtime_error("dialog closed")));
    Step();
    EXPECT_THROW(task.Result(), std::runtime_error);
}

TEST_F(EngineTest, DestroyingAWaitingTaskCancelsItsWait)
{
    bool destroyed = false;
    bool resumed = false;
    CompletionSource<> source;
    {
        // The inner scope destroys the task while it is suspended. Completing the source
        // afterwards must not resume the frame, which no longer exists.
        Task<> task = WaitForever(source, &destroyed, &resumed);
        Step();
    }
    EXPECT_TRUE(destroyed);
    source.TrySetResult();
    Steps(2);
    EXPECT_FALSE(resumed);
    EXPECT_EQ(m_Engine.GetScheduler().PendingCount(), 0u);
}

TEST_F(EngineTest, DestroyingATaskWaitingOnTimeCancelsTheScheduledResume)
{
    std::vector<std::string> log;
    {
        Task<int> task = Answer(log);
        // The one pending entry is the delay's resume. It has to go with the task, or the
        // scheduler would later resume a destroyed coroutine.
        EXPECT_EQ(m_Engine.GetScheduler().PendingCount(), 1u);
    }
    EXPECT_EQ(m_Engine.GetScheduler().PendingCount(), 0u);
    Steps(5);
    EXPECT_EQ(log, (std::vector<std::string>{"answer starts"}));
}

TEST_F(EngineTest, ForgottenTasksRunOnAndTheirExceptionsAreLogged)
{
    CapturedLog log;
    int frames = 0;
    // The temporary Task is gone at the end of the statement, so the two counted frames prove that
    // the coroutine itself lives on. The adopted count returns to 0 once both have ended.
    FramesThenDone(&frames).Forget();
    Fails().Forget();
    Steps(2);
    EXPECT_EQ(frames, 2);
    EXPECT_TRUE(log.Contains(LogType::Exception, "server said no"));
    EXPECT_EQ(m_Engine.GetScheduler().AdoptedCount(), 0u);
}

TEST(TaskShutdown, AnEngineDestroysForgottenTasksStillWaiting)
{
    bool destroyed = false;
    bool resumed = false;
    CompletionSource<> source;
    {
        // Declared before the engine so that it is destroyed after it. The source stays outside
        // the scope to be completed once the engine is gone.
        FakeClock clock;
        Engine engine(clock);
        WaitForever(source, &destroyed, &resumed).Forget();
        engine.Tick(0.1);
        EXPECT_FALSE(destroyed);
    }
    EXPECT_TRUE(destroyed);
    source.TrySetResult();  // no engine and no waiter left: nothing happens
    EXPECT_FALSE(resumed);
}

TEST(TaskWithoutEngine, WaitsGoOnAtOnceWithAWarning)
{
    CapturedLog log;
    std::vector<std::string> lines;
    Task<int> task = Answer(lines);
    // No step drives this task: without an engine the one-second delay does not suspend it, and it
    // has finished by the time the call returns.
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(task.Result(), 42);
    EXPECT_TRUE(log.Contains(LogType::Warning, "without a running engine"));

    // A source completed without an engine resumes its awaiter inline.
    CompletionSource<int> source;
    Task<int> waiting = AwaitSource(source, lines);
    source.TrySetResult(3);
    EXPECT_EQ(waiting.Result(), 3);
}
