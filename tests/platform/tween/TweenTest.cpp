/*
 * Covers single tweens from creation to completion or kill: timing, loops, callbacks, lookup by id
 * or target, and reuse of a kept tween. Each test creates tweens on the fixture's engine, advances
 * it with chosen time steps, and checks the written values along with what the handles and the
 * engine report. Values and counters are locals captured by reference, so a tween must not be
 * stepped after they go out of scope. A finished tween is killed automatically unless
 * SetAutoKill(false) keeps it.
 */
#include "platform/tween/TweenEngine.h"

#include "TweenFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Ostrand::Platform;

namespace
{

class TweenTest : public TweenTesting::TweenFixture
{
protected:
    // Adds default arguments so that a bare Step() is one frame of 1/60 s. It hides the base
    // version for calls made in these tests, while Steps still calls the base one, which is not
    // virtual.
    void Step(double scaled = Frame, double unscaled = Frame) { TweenFixture::Step(scaled, unscaled); }
};

}  // namespace

TEST_F(TweenTest, CompletesOnTheFrameItsTimeRunsOutAndReportsNotRunningInsideItsCallback)
{
    float value = 0;
    int completedAt = -1;
    bool playingInside = true;
    bool tweeningInside = true;
    auto tween = FloatTo(value, 1, 0.5);
    tween->SetId("bar").OnComplete(
        [&]
        {
            completedAt = m_Frame;
            // The callback reads the tween's state while its completion is being reported; by then
            // neither the handle nor the id lookup may still count it as running.
            playingInside = tween->IsPlaying();
            tweeningInside = m_Engine.IsTweening("bar");
        });

    Steps(15);
    EXPECT_NEAR(value, 0.5f, 1e-5);
    EXPECT_TRUE(tween->IsPlaying());
    EXPECT_TRUE(m_Engine.IsTweening("bar"));
    Steps(15);  // 30 frames of 1/60 s add up to a hair under 0.5 s in floating point
    EXPECT_EQ(completedAt, 30);
    EXPECT_FALSE(playingInside);
    EXPECT_FALSE(tweeningInside);
    EXPECT_EQ(value, 1.0f);
    EXPECT_FALSE(tween->IsActive());  // auto-killed
    EXPECT_EQ(m_Engine.ActiveCount(), 0);
}

TEST_F(TweenTest, DelayedTweenTakesItsStartValueWhenTheDelayEnds)
{
    float value = 0;
    std::vector<int> started;
    auto tween = FloatTo(value, 10, 1.0);
    tween->SetDelay(0.5).OnStart([&] { started.push_back(m_Frame); });
    Steps(1, 0.25);
    EXPECT_TRUE(started.empty());
    value = 4;  // changed while the delay runs
    // The delay ends at 0.5 s, on frame 2, and the start value 4 is read there. One more step is a
    // quarter of the way to 10: 4 + 6 * 0.25 = 5.5.
    Steps(2, 0.25);
    EXPECT_EQ(started, std::vector<int>{2});
    EXPECT_EQ(tween->StartValue(), 4.0f);
    EXPECT_NEAR(value, 4 + 6 * 0.25f, 1e-5);
    Steps(3, 0.25);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(started, std::vector<int>{2});
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth)
{
    struct Case
    {
        LoopType type;
        float atOneAndAHalfLoops;
        float atEnd;
    };
    // After 1.5 loops both types stand at 0.5, which cannot tell them apart; the extra quarter
    // loop below does, with 0.75 against 0.25. Three is an odd number of loops, so yoyo also ends
    // on a forward leg at 1.
    for (const Case c : {Case{LoopType::Restart, 0.5f, 1.0f}, Case{LoopType::Yoyo, 0.5f, 1.0f}})
    {
        float value = 0;
        int steps = 0;
        int completes = 0;
        auto tween = FloatTo(value, 1, 1.0);
        tween->SetLoops(3, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
        Steps(6, 0.25);  // 1.5 loops
        EXPECT_NEAR(value, c.atOneAndAHalfLoops, 1e-6);
        Steps(1, 0.25);  // 1.75: the second loop runs forwards again on restart, backwards on yoyo
        EXPECT_NEAR(value, c.type == LoopType::Restart ? 0.75f : 0.25f, 1e-6);
        EXPECT_EQ(steps, 1);
        // This brings the total to 12 steps, the full 3 s, so the tween is finished before its
        // value goes out of scope at the end of the pass.
        Steps(5, 0.25);
        EXPECT_EQ(steps, 3);
        EXPECT_EQ(completes, 1);
        EXPECT_NEAR(value, c.atEnd, 1e-6);
    }
}

TEST_F(TweenTest, EndlessYoyoNeverCompletesAndCrossesSeveralLoopsInOneFrame)
{
    float value = 0;
    int steps = 0;
    bool completed = false;
    auto tween = FloatTo(value, 1, 0.2);
    tween->SetLoops(Tween::Endless, LoopType::Yoyo)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { completed = true; });
    // The two loop ends crossed are both reported, and the value is halfway through the third
    // loop, which runs forwards again.
    Step(0.5, 0.5);  // 2.5 loops in one long frame
    EXPECT_EQ(steps, 2);
    EXPECT_NEAR(value, 0.5f, 1e-5);
    Steps(600);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(tween->IsPlaying());
}

TEST_F(TweenTest, ZeroOrNegativeLengthCompletesOnTheFirstStep)
{
    for (double duration : {0.0, -3.0})
    {
        int completedAt = -1;
        int last = -1;
        // The frame count starts over for each duration, so completion is expected on frame 1 both
        // times.
        m_Frame = 0;
        m_Engine.Value(0, 0, duration, [&](int v) { last = v; })->OnComplete([&] { completedAt = m_Frame; });
        Step();
        EXPECT_EQ(completedAt, 1);
        EXPECT_EQ(last, 0);
    }
}

// The whole range is 3 over 3 s, so the number drops by one a second and reads 2, 1 and 0 at the
// full seconds.
TEST_F(TweenTest, IntegerCountdownShowsTheTrueSecondsAndEndsAtZero)
{
    std::vector<int> shown;
    bool over = false;
    m_Engine.Value(3, 0, 3.0, [&](int v) { shown.push_back(v); })->OnComplete([&] { over = true; });
    std::vector<int> atWholeSeconds;
    for (int second = 1; second <= 3; ++second)
    {
        Steps(60);
        atWholeSeconds.push_back(shown.back());
    }
    EXPECT_EQ(atWholeSeconds, (std::vector<int>{2, 1, 0}));
    EXPECT_TRUE(over);
    EXPECT_EQ(shown.size(), 180u);  // one update per frame
}

TEST_F(TweenTest, ScaledUnscaledAndPerTweenTime)
{
    float scaled = 0, unscaled = 0, fast = 0;
    FloatTo(scaled, 1, 1.0);
    FloatTo(unscaled, 1, 1.0)->SetIgnoreTimeScale();
    FloatTo(fast, 1, 1.0)->SetTimeScale(2);
    Step(0.0, 0.25);  // the game is paused: scaled time stands still
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_NEAR(unscaled, 0.25f, 1e-6);
    EXPECT_EQ(fast, 0.0f);
    // The paused step added nothing to the two scaled tweens. This one moves the plain tween by
    // 0.25 and the one with time scale 2 by 0.25 * 2 = 0.5.
    Step(0.25, 0.25);
    EXPECT_NEAR(scaled, 0.25f, 1e-6);
    EXPECT_NEAR(fast, 0.5f, 1e-6);
}

TEST_F(TweenTest, KillByIdOrTargetWithOrWithoutCompleting)
{
    int label = 0;  // stands for a control used as id and target
    float a = 0, b = 0, c = 0;
    int completions = 0;
    FloatTo(a, 1, 1.0)->SetId("UIShop_1").OnComplete([&] { ++completions; });
    FloatTo(b, 1, 1.0)->SetTarget(&label).OnComplete([&] { ++completions; });
    FloatTo(c, 1, 1.0)->SetId(&label).OnComplete([&] { ++completions; });
    Steps(1, 0.25);

    EXPECT_EQ(m_Engine.Kill("UIShop_1"), 1);
    EXPECT_EQ(completions, 0);
    EXPECT_NEAR(a, 0.25f, 1e-6);  // stays where it was

    // One address matches both the tween that has it as target and the one that has it as id,
    // hence a count of 2.
    EXPECT_EQ(m_Engine.Kill(&label, true), 2);  // completes synchronously inside the kill
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(c, 1.0f);
    EXPECT_EQ(m_Engine.ActiveCount(), 0);
    EXPECT_EQ(m_Engine.Kill("nothing"), 0);
    EXPECT_EQ(m_Engine.Kill(TweenId()), 0);
}

TEST_F(TweenTest, PauseAndPlayById)
{
    float value = 0;
    auto tween = FloatTo(value, 1, 1.0);
    tween->SetId("BattleBufferIcon_Gold");
    Steps(1, 0.25);
    EXPECT_EQ(m_Engine.Pause("BattleBufferIcon_Gold"), 1);
    // A full second passes while paused and must not count: after Play the value goes on from 0.25
    // to 0.5.
    Steps(4, 0.25);
    EXPECT_NEAR(value, 0.25f, 1e-6);
    EXPECT_FALSE(tween->IsPlaying());
    EXPECT_FALSE(m_Engine.IsPlaying("BattleBufferIcon_Gold"));
    EXPECT_TRUE(m_Engine.IsTweening("BattleBufferIcon_Gold"));
    m_Engine.Play("BattleBufferIcon_Gold");
    Steps(1, 0.25);
    EXPECT_NEAR(value, 0.5f, 1e-6);
}

TEST_F(TweenTest, KeptTweenIsReusedWithNewValues)
{
    float scale = 1;
    auto tween = FloatTo(scale, 0.5f, 0.2);
    // Without this the tween would be killed at its first completion and could not be restarted
    // with a new end value.
    tween->SetEase(Ease::OutSine).SetAutoKill(false);
    Steps(1, 0.25);
    EXPECT_EQ(scale, 0.5f);
    EXPECT_TRUE(tween->IsActive());
    EXPECT_FALSE(tween->IsPlaying());
    EXPECT_FALSE(m_Engine.IsTweening(tween.get()));

    tween->ChangeEndValue(0.25f);
    tween->Restart();
    Steps(1, 0.1);
    // The new run starts at 0.5, where the last one stopped, and not at the original 1. Half of
    // the 0.2 s has passed, and OutSine at one half is the sine of 45 degrees, so the value is
    // about 0.323.
    EXPECT_NEAR(scale, 0.5f - 0.25f * std::sin(3.14159265 / 4), 1e-5);
    Steps(1, 0.1);
    EXPECT_EQ(scale, 0.25f);
}

TEST_F(TweenTest, RestartFromItsOwnCompletionKeepsTheTweenAlive)
{
    float value = 0;
    int rounds = 0;
    auto tween = FloatTo(value, 1, 0.5);
    tween->OnComplete(
        [&]
        {
            // The first two completions restart the tween, and the restart has to win over the
            // automatic kill that follows a completion. The third does not, so the tween ends
            // there; each round takes two steps, 6 of the 10 below.
            if (++rounds < 3)
            {
                tween->Restart();
            }
        });
    Steps(10, 0.25);
    EXPECT_EQ(rounds, 3);
    EXPECT_FALSE(tween->IsActive());
}

TEST_F(TweenTest, TweenMadeInACallbackTakesItsFirstStepOnTheNextFrame)
{
    float first = 0, second = 0;
    int secondDoneAt = -1;
    // The second tween is created during the update of frame 2. Its own two steps are frames 3 and
    // 4; if it also advanced on frame 2 it would be done on frame 3.
    FloatTo(first, 1, 0.5)
        ->OnComplete([&] { FloatTo(second, 1, 0.5)->OnComplete([&] { secondDoneAt = m_Frame; }); });
    Steps(2, 0.25);
    EXPECT_EQ(second, 0.0f);
    Steps(2, 0.25);
    EXPECT_EQ(secondDoneAt, 4);
}

TEST_F(TweenTest, RelativeTweenAddsToTheStartValue)
{
    float angle = 30;
    // Relative turns the end value into a distance: 30 + 1440 = 1470.
    FloatTo(angle, 1440, 2.0)->SetRelative();
    Steps(8, 0.25);
    EXPECT_EQ(angle, 1470.0f);
}

TEST_F(TweenTest, DelayedCallsOnScaledOrUnscaledTimeAndRepeating)
{
    std::vector<std::string> calls;
    m_Engine.DelayedCall(0.5, [&] { calls.push_back("scaled@" + std::to_string(m_Frame)); });
    m_Engine.DelayedCall(
        0.5, [&] { calls.push_back("real@" + std::to_string(m_Frame)); }, true);
    m_Engine
        .DelayedCall(
            1.0, [&] { calls.push_back("tick@" + std::to_string(m_Frame)); }, true)
        ->SetLoops(Tween::Endless)
        .SetId("daySecondTimer");
    for (int i = 0; i < 8; ++i)
    {
        Step(0.0, 0.25);  // time scale 0: only real-time calls run
    }
    // The first scaled time to pass is 0.5 s at once, which sets off the scaled call on frame 9.
    // Real time reaches 2.25 s, short of the next tick at 3 s.
    Step(0.5, 0.25);
    EXPECT_EQ(calls, (std::vector<std::string>{"real@2", "tick@4", "tick@8", "scaled@9"}));
    m_Engine.Kill("daySecondTimer");
    Steps(8, 0.25);
    EXPECT_EQ(calls.size(), 4u);
}

TEST_F(TweenTest, KilledOrOrphanedHandlesAreHarmless)
{
    float value = 0;
    auto tween = FloatTo(value, 1, 1.0);
    // The handle keeps the tween object usable after the kill, so the calls below must be accepted
    // without bringing it back or completing it.
    tween->Kill();
    tween->Restart();
    tween->Complete();
    tween->Play();
    EXPECT_FALSE(tween->IsActive());
    EXPECT_FALSE(tween->IsPlaying());
    Steps(8, 0.25);
    EXPECT_EQ(value, 0.0f);

    TweenHandle orphan;
    {
        TweenEngine shortLived;
        orphan = shortLived.DelayedCall(1.0, [] {});
    }
    // The engine that made this tween was destroyed with the block above, so the call has to work
    // without reaching for it.
    orphan->Complete();
    EXPECT_FALSE(orphan->IsActive());
}

TEST_F(TweenTest, CapacityGrowsOnDemand)
{
    m_Engine.SetCapacity(500, 50);
    EXPECT_EQ(m_Engine.TweenCapacity(), 500);
    EXPECT_EQ(m_Engine.SequenceCapacity(), 50);
    // Capacity is a reservation and not a limit: five tweens are added below after asking for room
    // for two.
    m_Engine.SetCapacity(2, 1);
    std::vector<float> values(5, 0);
    // Each tween writes through a reference to its element, so the vector must not grow while they
    // run.
    for (auto& v : values)
    {
        FloatTo(v, 1, 0.25);
    }
    EXPECT_EQ(m_Engine.ActiveCount(), 5);
    Steps(1, 0.25);
    EXPECT_EQ(values, std::vector<float>(5, 1));
}

TEST_F(TweenTest, AKeptTweenPlaysBackToItsStart)
{
    float value = 0;
    int rewinds = 0;
    auto tween = FloatTo(value, 1, 1.0);
    // A rewind is counted when backward play arrives at the start, and keeping the tween is what
    // allows it to play back after completing.
    tween->SetAutoKill(false).OnRewind([&] { ++rewinds; });
    Steps(4, 0.25);
    EXPECT_TRUE(tween->IsComplete());
    tween->PlayBackwards();
    EXPECT_TRUE(tween->IsPlaying());
    Steps(1, 0.25);
    EXPECT_NEAR(value, 0.75f, 1e-6);
    Steps(3, 0.25);
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(rewinds, 1);
    EXPECT_FALSE(tween->IsPlaying());
    // The same tween turns round again from 0, and two steps of 0.25 take it to 0.5.
    tween->PlayForward();
    Steps(2, 0.25);
    EXPECT_NEAR(value, 0.5f, 1e-6);
}
