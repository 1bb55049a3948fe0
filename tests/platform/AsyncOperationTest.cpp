/*
 * Steps small test operations by hand and checks their status, hooks, progress and completion
 * callbacks after each step. CountingOperation takes the place of real work: its update count
 * decides when it succeeds, and the hooks it records show what the base class called and in which
 * order. Operations are driven in three ways here: by OperationSystem::Update, by their own
 * blocking wait, and by the engine's frame steps while a coroutine awaits them. The order of calls
 * matters throughout, since starting runs only the start hook and the later steps do the rest.
 */
#include "platform/AsyncOperation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CapturedLog.h"
#include "EngineFixture.h"
#include "platform/OperationSystem.h"
#include "platform/WaitOperationHandle.h"

using namespace Ostrand::Platform;
using Testing::CapturedLog;
using Testing::EngineTest;

namespace
{

// Succeeds after a number of updates (never when negative); records its hooks.
class CountingOperation : public AsyncOperationBase
{
public:
    explicit CountingOperation(int updatesNeeded) : m_UpdatesNeeded(updatesNeeded) {}
    std::vector<std::string> hooks;
    int updates = 0;

protected:
    void OnStart() override { hooks.push_back("start"); }
    void OnUpdate() override
    {
        // Counted before the comparison, so a need of 2 is met within the second update: the first
        // leaves 1, and 1 >= 2 fails. A need of 0 would act like 1.
        ++updates;
        SetProgress(0.5f);
        if (m_UpdatesNeeded >= 0 && updates >= m_UpdatesNeeded)
        {
            SetStatus(EOperationStatus::Succeed);
        }
    }
    void OnAbort() override { hooks.push_back("abort"); }

private:
    int m_UpdatesNeeded;
};

}  // namespace

TEST(OperationSystem, StartsAtOnceStepsEachUpdateAndFinishesOnce)
{
    OperationSystem system;
    auto operation = std::make_shared<CountingOperation>(2);
    int completions = 0;
    operation->AddCompleted(
        [&](AsyncOperationBase& op)
        {
            ++completions;
            // The last update left the progress at 0.5, so this reads 1 only if finishing raises
            // it before the callbacks run.
            EXPECT_EQ(op.Progress(), 1.0f);
        });
    system.StartOperation(operation);
    // Starting runs OnStart but no OnUpdate, so both updates the operation needs fall to the
    // Update calls below.
    EXPECT_EQ(operation->Status(), EOperationStatus::Processing);
    EXPECT_EQ(operation->hooks, (std::vector<std::string>{"start"}));
    EXPECT_EQ(operation->updates, 0);

    system.Update();
    EXPECT_EQ(operation->Progress(), 0.5f);
    EXPECT_EQ(completions, 0);
    system.Update();
    EXPECT_EQ(operation->Status(), EOperationStatus::Succeed);
    EXPECT_EQ(completions, 1);
    // A finished operation leaves the list in the very pass that finishes it, so the next Update
    // must not step it: the update count stays at 2.
    EXPECT_EQ(system.Count(), 0u);
    system.Update();
    EXPECT_EQ(operation->updates, 2);

    // Late callbacks on a finished operation run at once.
    operation->AddCompleted([&](AsyncOperationBase&) { ++completions; });
    EXPECT_EQ(completions, 2);
}

TEST(OperationSystem, ClearAllAbortsWhatStillRuns)
{
    OperationSystem system;
    // A negative need is never met, so ClearAll alone can end this one.
    auto operation = std::make_shared<CountingOperation>(-1);
    system.StartOperation(operation);
    system.ClearAll();
    EXPECT_EQ(operation->Status(), EOperationStatus::Failed);
    EXPECT_EQ(operation->hooks, (std::vector<std::string>{"start", "abort"}));
}

// Held by the system alone: one that finishes, or that a completion drops with ClearAll, lives on
// till the pass is over, so later hooks of the pass still reach it.
TEST(OperationSystem, WhatLeavesTheListDuringAPassLivesUntilThePassEnds)
{
    OperationSystem system;
    auto first = std::make_shared<CountingOperation>(1);
    auto second = std::make_shared<CountingOperation>(1);
    auto third = std::make_shared<CountingOperation>(-1);
    // Weak pointers watch without owning: once the shared ones are reset, expired() tells whether
    // the system has let go.
    const std::weak_ptr<CountingOperation> firstSeen = first, thirdSeen = third;
    bool firstAliveAtSecond = false;
    int thirdCompletions = 0;
    // Updates go in start order, so when this runs first has already finished and third has not
    // been stepped yet.
    second->AddCompleted(
        [&](AsyncOperationBase&)
        {
            firstAliveAtSecond = !firstSeen.expired();
            system.ClearAll();
        });
    third->AddCompleted([&](AsyncOperationBase&) { ++thirdCompletions; });
    system.StartOperation(first);
    system.StartOperation(second);
    system.StartOperation(third);
    // Without these resets the test's own pointers would keep the operations alive and the
    // lifetime checks would prove nothing.
    first.reset();
    second.reset();
    third.reset();
    system.Update();
    EXPECT_TRUE(firstAliveAtSecond);
    EXPECT_EQ(thirdCompletions, 1) << "aborted by the second's completion, still finished in the pass";
    EXPECT_TRUE(firstSeen.expired());
    EXPECT_TRUE(thirdSeen.expired());
    EXPECT_EQ(system.Count(), 0u);
}

TEST(OperationSystem, AFaultInOneOperationFailsOnlyThatOne)
{
    struct Throwing : AsyncOperationBase
    {
        // Picks what is thrown: an exception carrying a message, or an int, which a handler for
        // std::exception does not catch.
        bool standard;
        explicit Throwing(bool throwStandard) : standard(throwStandard) {}
        void OnStart() override {}
        void OnUpdate() override
        {
            if (standard)
            {
                throw std::runtime_error("bad reply");
            }
            throw 42;
        }
    };
    CapturedLog log;
    OperationSystem system;
    auto bad = std::make_shared<Throwing>(true);
    auto odd = std::make_shared<Throwing>(false);
    // Started last, so it is stepped after both throws; its success shows that the pass went on.
    auto good = std::make_shared<CountingOperation>(1);
    system.StartOperation(bad);
    system.StartOperation(odd);
    system.StartOperation(good);
    system.Update();
    EXPECT_EQ(bad->Status(), EOperationStatus::Failed);
    EXPECT_EQ(bad->Error(), "bad reply");
    EXPECT_EQ(odd->Status(), EOperationStatus::Failed);
    EXPECT_EQ(odd->Error(), "unknown exception");
    EXPECT_EQ(good->Status(), EOperationStatus::Succeed);
    EXPECT_TRUE(log.Contains(LogType::Exception, "Operation update failed: bad reply"));
}

TEST(AsyncOperation, SynchronousWaitPollsAtMost999TimesThenFails)
{
    struct Case
    {
        int updatesNeeded;
        EOperationStatus status;
        int updates;
    };
    // 999 is the largest need the wait can meet. 1000 would take one more poll, so it ends just as
    // the endless -1 does: failed, after 999 updates.
    for (Case c : {Case{1, EOperationStatus::Succeed, 1}, Case{999, EOperationStatus::Succeed, 999},
                   Case{1000, EOperationStatus::Failed, 999}, Case{-1, EOperationStatus::Failed, 999}})
    {
        CountingOperation operation(c.updatesNeeded);
        int completions = 0;
        operation.AddCompleted([&](AsyncOperationBase&) { ++completions; });
        // The operation was never given to a system, so the wait has to drive the updates itself.
        operation.WaitForAsyncComplete();
        EXPECT_EQ(operation.Status(), c.status) << c.updatesNeeded;
        EXPECT_EQ(operation.updates, c.updates) << c.updatesNeeded;
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(operation.Error().empty(), c.status == EOperationStatus::Succeed);
    }
}

TEST(WaitOperationHandle, AcceptsOnlySucceedOrFailed)
{
    struct Case
    {
        EOperationStatus given;
        EOperationStatus status;
        WaitOperationHandle::ESteps step;
    };
    // None and Processing are not end states, so passing them to Finish leaves the handle waiting.
    for (Case c :
         {Case{EOperationStatus::None, EOperationStatus::Processing, WaitOperationHandle::ESteps::Waiting},
          Case{EOperationStatus::Processing, EOperationStatus::Processing,
               WaitOperationHandle::ESteps::Waiting},
          Case{EOperationStatus::Succeed, EOperationStatus::Succeed, WaitOperationHandle::ESteps::Done},
          Case{EOperationStatus::Failed, EOperationStatus::Failed, WaitOperationHandle::ESteps::Done}})
    {
        OperationSystem system;
        auto handle = std::make_shared<WaitOperationHandle>();
        EXPECT_EQ(handle->Step(), WaitOperationHandle::ESteps::None);
        system.StartOperation(handle);
        handle->Finish(c.given);
        system.Update();
        EXPECT_EQ(handle->Status(), c.status);
        EXPECT_EQ(handle->Step(), c.step);
        EXPECT_EQ(handle->IsFinished(), c.step == WaitOperationHandle::ESteps::Done);
    }
}

TEST_F(EngineTest, AwaitingAnOperationResumesAfterItFinishes)
{
    auto operation = std::make_shared<CountingOperation>(2);
    m_Engine.Operations().StartOperation(operation);
    std::vector<std::int64_t> frames;
    // The lambda has a name because its coroutine reaches the captures through the lambda object,
    // which must outlive the last resume.
    auto waiter = [&]() -> Task<>
    {
        // One await takes the operation itself, the other the shared pointer; both forms have to
        // work.
        co_await *operation;
        frames.push_back(Time::FrameCount());
        co_await operation;  // already finished: goes on at once
        frames.push_back(Time::FrameCount());
    };
    Task<> task = waiter();
    // One frame more than the expected resume needs, so a resume that came a frame late would show
    // as a wrong frame number.
    Steps(4);
    EXPECT_TRUE(task.IsDone());
    // Finished in the operations phase of frame 2, resumed in the routine phase of frame 3.
    EXPECT_EQ(frames, (std::vector<std::int64_t>{3, 3}));
}
