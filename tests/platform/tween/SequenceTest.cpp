/*
 * Builds sequences out of float tweens and callbacks, steps the engine by hand, and compares a log
 * of named events with the frames they are expected on. The tweened floats are locals captured by
 * reference, so they have to outlive the steps that write them. Step lengths are chosen so that
 * part boundaries fall on whole frames, which lets a test name the exact frame of an event.
 */
#include "platform/Log.h"
#include "platform/tween/TweenEngine.h"

#include "TweenFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Ostrand::Platform;

namespace
{

class SequenceTest : public TweenTesting::TweenFixture
{
protected:
    Tween::Callback Note(const std::string& what)
    {
        // The frame number is read when the callback runs, not when Note is called, so an entry
        // such as "A@2" records the frame of the event. The text is copied into the callback
        // because the argument may be a temporary.
        return [this, what] { m_Events.push_back(what + "@" + std::to_string(m_Frame)); };
    }

    std::vector<std::string> m_Events;
};

}  // namespace

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbacksKeepTheirPlaceOnTheTimeline)
{
    float a = 0, b = 0, c = 0, d = 0;
    auto sequence = m_Engine.NewSequence();
    // In seconds, A covers 0 to 0.5, B joins it at 0 and lasts until 1.0, the interval reaches
    // 1.5, and D fills 1.5 to 2.0. C is inserted at 0.25 and ends at 0.75 without moving what is
    // appended after it. With steps of 0.25, "call" at 1.5 therefore lands on frame 6.
    sequence->Append(FloatTo(a, 1, 0.5)->OnComplete(Note("A")))
        .Join(FloatTo(b, 1, 1.0)->OnComplete(Note("B")))
        .AppendInterval(0.5)
        .AppendCallback(Note("call"))
        .Insert(0.25, FloatTo(c, 1, 0.5)->OnStart(Note("C starts")).OnComplete(Note("C")))
        .Append(FloatTo(d, 1, 0.5)->OnStart(Note("D starts")));
    sequence->OnComplete(Note("sequence"));
    EXPECT_EQ(sequence->Duration(), 2.0);
    EXPECT_EQ(m_Engine.ActiveCount(), 1);  // the parts run inside the sequence

    Steps(8, 0.25);
    EXPECT_EQ(m_Events, (std::vector<std::string>{"C starts@1", "A@2", "C@3", "B@4", "call@6", "D starts@6",
                                                  "sequence@8"}));
    EXPECT_EQ(d, 1.0f);
    EXPECT_FALSE(sequence->IsActive());
}

TEST_F(SequenceTest, PartsOnOneValueTakeTheirStartValuesInTurn)
{
    // Drop to the ground, wait, bounce up a little, fall out of view.
    float y = 8;
    auto sequence = m_Engine.NewSequence();
    sequence->Append(FloatTo(y, 0, 0.2)->OnComplete(Note("landed")))
        .AppendInterval(0.15)
        .Append(FloatTo(y, 1, 0.1))
        .Append(FloatTo(y, -8, 1.0));
    // At 0.05 a frame the fall ends on frame 4, the wait on 7, the bounce on 9 and the last fall
    // on 29. Frame 19 is halfway from 1 to -8, which is -3.5; this holds only if the last part
    // starts from the 1 left by the bounce.
    const std::vector<std::pair<int, float>> expected = {{2, 4}, {4, 0},      {7, 0},  {8, 0.5f},
                                                         {9, 1}, {19, -3.5f}, {29, -8}};
    for (auto [at, value] : expected)
    {
        // The table holds absolute frames, so only the difference to the current frame is stepped.
        Steps(at - m_Frame, 0.05);
        EXPECT_NEAR(y, value, 1e-4) << "frame " << at;
    }
    EXPECT_EQ(m_Events, std::vector<std::string>{"landed@4"});
}

TEST_F(SequenceTest, RestartLoopsReplayCallbacksAndYoyoLoopsRunBack)
{
    float x = 0;
    auto restart = m_Engine.NewSequence();
    restart->AppendCallback(Note("begin")).Append(FloatTo(x, 1, 0.5)).AppendCallback(Note("end"));
    restart->SetLoops(2, LoopType::Restart);
    Steps(4, 0.25);
    // Frame 2 is both the end of the first loop and the start of the second, so it logs "end" and
    // then "begin".
    EXPECT_EQ(m_Events, (std::vector<std::string>{"begin@1", "end@2", "begin@2", "end@4"}));

    float y = 0;
    auto yoyo = m_Engine.NewSequence();
    yoyo->Append(FloatTo(y, 1, 0.5)).AppendInterval(0.5);
    yoyo->SetLoops(Tween::Endless, LoopType::Yoyo);
    Steps(4, 0.25);  // forward leg over
    EXPECT_EQ(y, 1.0f);
    // Three steps back from 1.0 leave the sequence at 0.25 s, halfway through the 0.5 s move.
    Steps(3, 0.25);  // back through the interval and half the move
    EXPECT_NEAR(y, 0.5f, 1e-6);
    Steps(1, 0.25);
    EXPECT_EQ(y, 0.0f);
    Steps(2, 0.25);
    EXPECT_NEAR(y, 1.0f, 1e-6);
}

TEST_F(SequenceTest, KillingTheSequenceKillsItsPartsWithOrWithoutCompleting)
{
    float x = 0, y = 0;
    auto sequence = m_Engine.NewSequence();
    auto first = FloatTo(x, 1, 0.5);
    sequence->Append(first).Append(FloatTo(y, 1, 0.5)->OnComplete(Note("y")));
    sequence->SetId("boom");
    Steps(1, 0.25);
    first->Kill();  // parts answer only to their sequence
    EXPECT_TRUE(first->IsActive());

    // Completing happens inside the kill, without another step, which is why "y" is logged on
    // frame 1 although its part had not begun.
    m_Engine.Kill("boom", true);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 1.0f);
    EXPECT_EQ(m_Events, std::vector<std::string>{"y@1"});
    EXPECT_FALSE(first->IsActive());
    EXPECT_FALSE(first->IsPlaying());
}

TEST_F(SequenceTest, ACallbackThatKillsTheSequenceStopsTheRest)
{
    float x = 0;
    auto sequence = m_Engine.NewSequence();
    sequence->AppendCallback([&] { sequence->Kill(); }).Append(FloatTo(x, 1, 0.5));
    sequence->OnComplete(Note("complete"));
    Steps(4, 0.25);
    EXPECT_EQ(x, 0.0f);
    EXPECT_TRUE(m_Events.empty());
}

TEST_F(SequenceTest, RefusesPartsThatCannotJoinAndLogsWhy)
{
    std::vector<std::string> errors;
    auto previous = Log::SetSink(
        [&](LogType type, std::string_view text)
        {
            if (type == LogType::Error)
            {
                errors.emplace_back(text);
            }
        });
    float x = 0;
    auto started = FloatTo(x, 1, 1.0);
    Steps(1, 0.25);
    auto inner = m_Engine.NewSequence();
    auto outer = m_Engine.NewSequence();
    auto part = FloatTo(x, 2, 1.0);
    inner->Append(part);
    outer->Append(inner);

    outer->Append(started);  // already running
    outer->Append(part);     // already in a sequence
    inner->Append(outer);    // would contain itself
    outer->Append(nullptr);
    Steps(1, 0.25);
    outer->Append(FloatTo(x, 3, 1.0));  // the sequence has started
    // The sink writes to a local vector, so the previous one goes back before that vector is
    // destroyed.
    Log::SetSink(previous);

    EXPECT_EQ(errors.size(), 5u);
    EXPECT_EQ(outer->ElementCount(), 1u);
    EXPECT_EQ(inner->ElementCount(), 1u);
}
