/*
 * Runs coroutine routines against a live engine and checks when their waits end, by stepping the
 * engine by hand and comparing what the routine bodies recorded. A test starts a routine, keeps
 * the returned handle if it needs one, and calls Step or Steps to let the waits advance. The
 * bodies write into locals of the test, which therefore have to outlive them. The cases cover
 * normal waits, stopping from outside and from inside, and exceptions thrown by a body or by a
 * wait condition.
 */
#include "platform/Routine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CapturedLog.h"
#include "EngineFixture.h"
#include "platform/WaitOperationHandle.h"

using namespace Ostrand::Platform;
using Testing::CapturedLog;
using Testing::EngineTest;

namespace
{

// Holds the vector by reference across its suspensions, so the caller's vector must outlive the
// routine. It records after each wait, so the first entry is the frame after the start.
Routine Counter(std::vector<int>& frames, int count)
{
    for (int i = 0; i < count; ++i)
    {
        co_await NextFrame();
        frames.push_back(static_cast<int>(Time::FrameCount()));
    }
}

}  // namespace

TEST_F(EngineTest, RoutinesWaitFramesSecondsAndConditions)
{
    std::vector<std::string> log;
    bool ready = false;
    // The captures live in the lambda object, not in the coroutine frame, so the lambda has to
    // stay in scope until the routine has ended.
    auto routine = [&]() -> Routine
    {
        co_await NextFrame();
        log.push_back("frame " + std::to_string(Time::FrameCount()));
        co_await Delay(0.5);
        log.push_back("half a second " + std::to_string(Time::FrameCount()));
        co_await WaitUntil([&] { return ready; });
        log.push_back("ready " + std::to_string(Time::FrameCount()));
        co_await WaitUntil([&] { return ready; });  // already true: no frame is lost
        log.push_back("still " + std::to_string(Time::FrameCount()));
    };
    RoutineHandle handle = m_Engine.Routines().Start(routine());
    // With 0.25 s steps the first wait ends in frame 1, and the half second counted from there
    // ends in frame 3. Frames 4 and 5 find the condition false, so the routine is still running.
    Steps(5);
    EXPECT_TRUE(m_Engine.Routines().IsRunning(handle));
    ready = true;
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"frame 1", "half a second 3", "ready 6", "still 6"}));
    EXPECT_FALSE(m_Engine.Routines().IsRunning(handle));
    EXPECT_EQ(m_Engine.Routines().Count(), 0u);
}

TEST_F(EngineTest, ARoutineWaitsForAnOperationFinishedFromOutside)
{
    auto dialog = std::make_shared<WaitOperationHandle>();
    m_Engine.Operations().StartOperation(dialog);
    EOperationStatus seen = EOperationStatus::None;
    auto routine = [&]() -> Routine
    {
        co_await *dialog;
        seen = dialog->Status();
    };
    m_Engine.Routines().Start(routine());
    // The routine writes its variable just after the wait, so an unchanged None proves that it has
    // not moved on.
    Steps(3);
    EXPECT_EQ(seen, EOperationStatus::None);
    dialog->Finish(EOperationStatus::Failed);
    Steps(2);
    EXPECT_EQ(seen, EOperationStatus::Failed);
}

TEST_F(EngineTest, StoppingARoutineEndsItAtItsCurrentWait)
{
    std::vector<int> frames;
    RoutineHandle handle = m_Engine.Routines().Start(Counter(frames, 10));
    Steps(2);
    m_Engine.Routines().Stop(handle);
    Steps(2);
    EXPECT_EQ(frames, (std::vector<int>{1, 2}));
    // Stopping must also withdraw the wait already scheduled for frame 3, not just the routine
    // itself.
    EXPECT_EQ(m_Engine.GetScheduler().PendingCount(), 0u);
}

TEST_F(EngineTest, ARoutineMayStopItselfOrItsHostWhileRunning)
{
    // A window closing itself from its reveal routine stops that routine from inside it.
    std::vector<std::string> log;
    // Assigned after the routine is created. The body waits a frame before it reads the handle, so
    // it sees the assigned value.
    RoutineHandle self;
    std::vector<int> otherFrames;
    RoutineHandle other = m_Engine.Routines().Start(Counter(otherFrames, 10));
    auto routine = [&]() -> Routine
    {
        co_await NextFrame();
        m_Engine.Routines().Stop(self);
        m_Engine.Routines().Stop(other);
        // Stop does not cut off the code that is running: this line is still reached, and the
        // routine ends at the next wait.
        log.push_back("after stop");
        co_await NextFrame();
        log.push_back("never");
    };
    self = m_Engine.Routines().Start(routine());
    Steps(3);
    EXPECT_EQ(log, (std::vector<std::string>{"after stop"}));
    EXPECT_EQ(otherFrames, (std::vector<int>{1}));
    EXPECT_EQ(m_Engine.Routines().Count(), 0u);
}

TEST_F(EngineTest, AFailingRoutineIsLoggedAndDropped)
{
    CapturedLog log;
    auto routine = []() -> Routine
    {
        // Waiting first moves the throw into the engine's step and out of the Start call.
        co_await NextFrame();
        throw std::runtime_error("routine broke");
    };
    m_Engine.Routines().Start(routine());
    Step();
    EXPECT_EQ(m_Engine.Routines().Count(), 0u);
    EXPECT_TRUE(log.Contains(LogType::Exception, "routine broke"));
}

TEST_F(EngineTest, AConditionThatThrowsEndsTheWaitWithItsException)
{
    bool broken = false;
    auto routine = [&]() -> Task<std::string>
    {
        try
        {
            co_await WaitUntil(
                [&]
                {
                    if (broken)
                    {
                        throw std::runtime_error("condition broke");
                    }
                    return false;
                });
        }
        catch (const std::runtime_error& error)
        {
            co_return error.what();
        }
        co_return "no exception";
    };
    Task<std::string> task = routine();
    // The condition is false without throwing here. The next step makes it throw, and the
    // exception surfaces at the co_await inside the try block.
    Step();
    broken = true;
    Step();
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(task.Result(), "condition broke");
}
