/*
 * Ticks an engine on a fake clock and checks the order of its phases, how time adds up, and what
 * happens to posted work and to hooks that throw, nest or change the hook list. The fixture's Step
 * advances the clock and ticks by the same amount, so frame time and clock time agree unless a
 * test calls Tick itself. The two lifetime tests build their own engines, because they compare
 * separate runs or look at the state with no engine at all.
 */
#include "platform/Engine.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "CapturedLog.h"
#include "EngineFixture.h"
#include "platform/Random.h"
#include "platform/Task.h"
#include "platform/WaitOperationHandle.h"

using namespace Ostrand::Platform;
using Testing::CapturedLog;
using Testing::EngineTest;

namespace
{

// The singleton, the operation and the two routines below cannot see a test's local vector, so
// they reach it through this pointer. It must point at a live vector whenever one of them runs.
std::vector<std::string>* trace = nullptr;

struct TracingSingleton : ServiceSingleton<TracingSingleton>
{
    void OnUpdate() override { trace->push_back("singleton"); }
};

struct TracedOperation : AsyncOperationBase
{
    void OnStart() override {}
    void OnUpdate() override { trace->push_back("operation"); }
};

Routine TraceEveryFrame()
{
    while (true)
    {
        // The wait comes before the push, so an entry stands for a resume by the engine, not for
        // the run up to the first wait.
        co_await NextFrame();
        trace->push_back("routine");
    }
}

Routine TraceEndOfFrame()
{
    while (true)
    {
        co_await EndOfFrame();
        trace->push_back("end-of-frame wait");
    }
}

}  // namespace

TEST_F(EngineTest, TickRunsThePhasesInTheirFixedOrder)
{
    std::vector<std::string> seen;
    trace = &seen;
    m_Engine.Singletons().CreateSingleton<TracingSingleton>();
    m_Engine.Routines().Start(TraceEveryFrame());
    m_Engine.Routines().Start(TraceEndOfFrame());
    m_Engine.Operations().StartOperation(std::make_shared<TracedOperation>());
    // A delay of zero still waits for the timers phase; the callback does not run inside Call.
    m_Engine.Delayed().Call(0.0, [&] { seen.push_back("delayed"); });
    m_Engine.PostToMainThread([&] { seen.push_back("posted"); });
    // Hooks are added in reverse phase order: each still runs in its own phase.
    m_Engine.AddFrameHook(FramePhase::EndOfFrame, [&] { seen.push_back("hook end"); });
    m_Engine.AddFrameHook(FramePhase::Posted, [&] { seen.push_back("hook posted"); });
    m_Engine.AddFrameHook(FramePhase::Timers, [&] { seen.push_back("hook timers"); });
    m_Engine.AddFrameHook(FramePhase::Operations, [&] { seen.push_back("hook operations"); });
    m_Engine.AddFrameHook(FramePhase::Routines, [&] { seen.push_back("hook routines"); });
    m_Engine.AddFrameHook(FramePhase::Singletons, [&] { seen.push_back("hook singletons"); });

    Step();
    // Six phases give twelve entries: each phase does its own work first and then runs its hook.
    EXPECT_EQ(seen, (std::vector<std::string>{"singleton", "hook singletons", "routine", "hook routines",
                                              "operation", "hook operations", "delayed", "hook timers",
                                              "posted", "hook posted", "end-of-frame wait", "hook end"}));
    // The engine is a fixture member and outlives this body, while seen does not. The singleton
    // goes first, then the pointer it pushes through is cleared, and no tick may follow.
    m_Engine.Singletons().DestroyAll();
    trace = nullptr;
}

TEST_F(EngineTest, TimeFollowsTicksAndTheScale)
{
    EXPECT_EQ(Time::FrameCount(), 0);
    Step(0.5);
    Time::SetTimeScale(2.0);
    Step(0.25);
    // Scaled time is 0.5 * 1 + 0.25 * 2 = 1.0, so the new scale applies only to the later step;
    // unscaled time is 0.5 + 0.25 = 0.75.
    EXPECT_EQ(Time::FrameCount(), 2);
    EXPECT_DOUBLE_EQ(Time::UnscaledDeltaTime(), 0.25);
    EXPECT_DOUBLE_EQ(Time::DeltaTime(), 0.5);
    EXPECT_DOUBLE_EQ(Time::Time(), 1.0);
    EXPECT_DOUBLE_EQ(Time::UnscaledTime(), 0.75);
    EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartup(), 0.75);

    // Real time comes from the clock, not from the deltas; a device clock jump does not move it.
    m_Clock.JumpUtc(-3600);
    m_Clock.Advance(10);
    // The zero delta separates the two sums: real time becomes 0.75 + 10 = 10.75 and unscaled time
    // stays at 0.75.
    m_Engine.Tick(0.0);
    EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartup(), 10.75);
    EXPECT_DOUBLE_EQ(Time::UnscaledTime(), 0.75);

    // A loop that read the clock hands its reading in; one from before the last frame moves nothing.
    m_Engine.Tick(0.5, 12.0);
    EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartup(), 12.0);
    // The reading 11.0 lies before 12.0, so real time holds, but the delta still counts: 0.75 +
    // 0.5 + 0.5 = 1.75.
    m_Engine.Tick(0.5, 11.0);
    EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartup(), 12.0);
    EXPECT_DOUBLE_EQ(Time::UnscaledTime(), 1.75);
}

TEST_F(EngineTest, BadDeltasAndScalesAreRefused)
{
    CapturedLog log;
    Step(0.5);
    for (double bad : {-1.0, std::nan(""), std::numeric_limits<double>::infinity()})
    {
        m_Engine.Tick(bad);
        // The step before left a delta of 0.5, so reading 0 shows that a refused delta becomes
        // zero and does not leave the old one standing.
        EXPECT_EQ(Time::DeltaTime(), 0.0);
        Time::SetTimeScale(bad);
        EXPECT_EQ(Time::TimeScale(), 1.0);
    }
    EXPECT_DOUBLE_EQ(Time::Time(), 0.5);
    EXPECT_TRUE(log.Contains(LogType::Error, "Time scale"));
    Time::SetTimeScale(0.0);  // pausing is allowed
    // At scale 0 the step adds 1.0 * 0 to scaled time and 1.0 to unscaled time.
    Step(1.0);
    EXPECT_DOUBLE_EQ(Time::Time(), 0.5);
    EXPECT_DOUBLE_EQ(Time::UnscaledTime(), 1.5);
}

TEST_F(EngineTest, PostedWorkFromOtherThreadsRunsOnTheMainThreadDuringATick)
{
    std::vector<int> done;
    bool onMainThread = true;
    std::vector<std::thread> workers;
    for (int i = 0; i < 4; ++i)
    {
        // The index is captured by value because the loop variable changes while the workers run.
        // The workers only post; done and onMainThread are touched by the callbacks, which run in
        // Step, so they need no lock.
        workers.emplace_back(
            [&, i]
            {
                for (int j = 0; j < 100; ++j)
                {
                    m_Engine.PostToMainThread(
                        [&, i]
                        {
                            onMainThread = onMainThread && m_Engine.IsMainThread();
                            done.push_back(i);
                        });
                }
            });
    }
    // Joining first means all 400 callbacks are queued before the checks, so the empty list proves
    // that posting runs nothing by itself.
    for (auto& worker : workers)
    {
        worker.join();
    }
    EXPECT_TRUE(done.empty());
    // Work posted while draining waits for the next tick.
    m_Engine.PostToMainThread([&] { m_Engine.PostToMainThread([&] { done.push_back(-1); }); });
    Step();
    // 4 workers times 100 posts. The nested callback was posted during this drain and would have
    // made it 401.
    EXPECT_EQ(done.size(), 400u);
    EXPECT_TRUE(onMainThread);
    Step();
    EXPECT_EQ(done.back(), -1);
}

TEST_F(EngineTest, AFailingHookIsLoggedAndTheTickGoesOn)
{
    CapturedLog log;
    int after = 0;
    m_Engine.AddFrameHook(FramePhase::Timers, [] { throw std::runtime_error("hook broke"); });
    m_Engine.PostToMainThread([] { throw std::runtime_error("posted broke"); });
    m_Engine.AddFrameHook(FramePhase::EndOfFrame, [&] { ++after; });
    Step();
    Step();
    // The Timers hook throws in both ticks, yet the later EndOfFrame hook runs each time.
    EXPECT_EQ(after, 2);
    EXPECT_TRUE(log.Contains(LogType::Exception, "hook broke"));
    EXPECT_TRUE(log.Contains(LogType::Exception, "posted broke"));
}

TEST_F(EngineTest, ATickFromInsideATickIsRefused)
{
    CapturedLog log;
    m_Engine.AddFrameHook(FramePhase::Timers, [&] { m_Engine.Tick(1.0); });
    Step();
    // A nested tick that was carried out would have counted a second frame.
    EXPECT_EQ(Time::FrameCount(), 1);
    EXPECT_TRUE(log.Contains(LogType::Error, "inside a tick"));
}

TEST_F(EngineTest, HooksAddedOrRemovedDuringATick)
{
    std::vector<std::string> seen;
    // The ids are declared first because the first hook captures them by reference; they are
    // filled in before any tick reads them.
    FrameHookId second = 0;
    FrameHookId self = 0;
    FrameHookId posted = 0;
    self =
        m_Engine.AddFrameHook(FramePhase::Timers,
                              [&]
                              {
                                  seen.push_back("first");
                                  // The hook goes on using its captures after removing itself, so
                                  // the engine must keep the closure alive until it returns.
                                  m_Engine.RemoveFrameHook(self);
                                  m_Engine.RemoveFrameHook(second);
                                  m_Engine.RemoveFrameHook(posted);  // a later phase's
                                  m_Engine.AddFrameHook(FramePhase::Timers, [&] { seen.push_back("added"); });
                              });
    second = m_Engine.AddFrameHook(FramePhase::Timers, [&] { seen.push_back("second"); });
    posted = m_Engine.AddFrameHook(FramePhase::Posted, [&] { seen.push_back("posted"); });
    m_Engine.AddFrameHook(FramePhase::Posted, [&] { seen.push_back("kept"); });
    Step();
    Step();
    // In the first tick "second" and "posted" are removed before their turn and "added" has to
    // wait, leaving "first" and "kept". The second tick runs "added" and "kept".
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "kept", "added", "kept"}));
    // Outside a pass a removal takes effect at once.
    m_Engine.RemoveFrameHook(m_Engine.AddFrameHook(FramePhase::Timers, [&] { seen.push_back("gone"); }));
    Step();
    EXPECT_EQ(seen.back(), "kept");
}

TEST_F(EngineTest, RunPacedMeasuresEachDeltaOnTheClock)
{
    std::vector<double> sleeps;
    // Four frames per second give a period of 0.25. Only the sleep callback moves the clock, so
    // each sleep is the full period, and a total of 0.75 after three frames shows that each sleep
    // comes before its tick.
    m_Engine.RunPaced(3, 4.0,
                      [&](double seconds)
                      {
                          sleeps.push_back(seconds);
                          m_Clock.Advance(seconds);
                      });
    EXPECT_EQ(sleeps, (std::vector<double>{0.25, 0.25, 0.25}));
    EXPECT_EQ(Time::FrameCount(), 3);
    EXPECT_DOUBLE_EQ(Time::UnscaledTime(), 0.75);
    EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartup(), 0.75);
}

TEST(EngineLifetime, TheSeedMakesARunRepeatable)
{
    auto draws = [](std::uint64_t seed)
    {
        FakeClock clock;
        // The seed given to the engine decides what the global generator draws, so a new engine
        // with the same seed starts the sequence afresh.
        Engine engine(clock, seed);
        std::vector<int> values;
        for (int i = 0; i < 5; ++i)
        {
            values.push_back(Random::Global().Range(0, 1000));
        }
        return values;
    };
    EXPECT_EQ(draws(7), draws(7));
    EXPECT_NE(draws(7), draws(8));
}

TEST(EngineLifetime, CurrentFollowsTheEngineAndTimeReadsZeroWithout)
{
    // This needs a plain TEST: the fixture's engine would already be the current one.
    EXPECT_EQ(Engine::Current(), nullptr);
    EXPECT_EQ(Time::Time(), 0.0);
    EXPECT_EQ(Time::TimeScale(), 1.0);
    {
        FakeClock clock;
        Engine engine(clock);
        EXPECT_EQ(Engine::Current(), &engine);
    }
    EXPECT_EQ(Engine::Current(), nullptr);
}
