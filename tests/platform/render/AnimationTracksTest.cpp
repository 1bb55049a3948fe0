/*
 * Steps AnimationTracks directly, without an engine or a scene, through playing, queueing, fading,
 * completion callbacks and the reuse of entries. The fixture loads six animations of known length
 * and logs each completion as a name and a frame number, so most tests compare that log with frame
 * counts worked out by hand. The two tests outside the fixture build their own tracks: one checks
 * pass counting over long runs, the other that an entry released by one set of tracks serves
 * another without leftovers.
 */
#include "platform/render/AnimationTracks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace Ostrand::Platform;

namespace
{

class AnimationTracksTest : public ::testing::Test
{
protected:
    AnimationTracksTest()
    {
        auto data = std::make_shared<SkeletonData>();
        data->Animations = {{"idle", 1.0f}, {"run", 0.6f},    {"skill", 0.5f},
                            {"hit", 0.25f}, {"appear", 0.4f}, {"open", 0.6f}};
        m_Tracks.SetData(data);
        // Listens on the tracks rather than on one entry, so completions from all tracks land in
        // one log in the order they fire.
        m_Tracks.AddCompleteListener([this](TrackEntry& e)
                                     { m_Log.push_back(Name(e) + "@" + std::to_string(m_Frame)); });
    }
    // Empty entries get a fixed label, so the end of a fade shows up in the log too.
    static std::string Name(const TrackEntry& e) { return e.IsEmpty() ? "<empty>" : e.AnimationName(); }
    void Frames(int n, double dt = 1.0 / 60)
    {
        for (int i = 0; i < n; ++i)
        {
            ++m_Frame;
            m_Tracks.Update(dt);
        }
    }

    AnimationTracks m_Tracks;
    int m_Frame = 0;
    std::vector<std::string> m_Log;
};

}  // namespace

TEST_F(AnimationTracksTest, OnceCompletesOnItsLastFrameAndHoldsLoopsCompleteEveryPass)
{
    auto skill = m_Tracks.SetAnimation(0, "skill", false);
    auto idle = m_Tracks.SetAnimation(1, "idle", true);
    int skillDone = 0;
    skill->OnComplete([&](TrackEntry&) { ++skillDone; });
    // 29 frames are about 0.483 s, one short of the skill's 0.5 s.
    Frames(29);
    EXPECT_EQ(skillDone, 0);
    Frames(1);  // 0.5 s
    EXPECT_EQ(skillDone, 1);
    // Now 150 frames or 2.5 s in: idle has ended two whole passes, at frames 60 and 120, and is
    // halfway through its third. The skill has nothing queued behind it, so it stays current and
    // does not complete again.
    Frames(120);
    EXPECT_EQ(skillDone, 1);
    EXPECT_EQ(m_Tracks.Current(0), skill);  // keeps its last pose
    EXPECT_EQ(idle->CompletedPasses(), 2);
    EXPECT_EQ(m_Log, (std::vector<std::string>{"skill@30", "idle@60", "idle@120"}));
}

TEST_F(AnimationTracksTest, QueuedEntriesFollowInTurnCarryingTheTimeOver)
{
    // Play once, twice more, then idle for ever.
    m_Tracks.SetAnimation(0, "appear", false);
    // A delay of 0 on an occupied track means straight after the entry before it. Three runs of
    // 0.4 s therefore end at 0.4, 0.8 and 1.2 s, which are frames 4, 8 and 12.
    m_Tracks.AddAnimation(0, "appear", false, 0);
    m_Tracks.AddAnimation(0, "appear", false, 0);
    auto idle = m_Tracks.AddAnimation(0, "idle", true, 0);
    Frames(12, 0.1);
    EXPECT_EQ(m_Log, (std::vector<std::string>{"appear@4", "appear@8", "appear@12"}));
    EXPECT_EQ(m_Tracks.Current(0), idle);
    Frames(1, 0.15);
    EXPECT_NEAR(idle->TrackTime, 0.15f, 1e-5f);

    // A looping entry hands over at the end of the pass it is in.
    Frames(5, 0.3);  // idle at 1.65 s, in its second pass
    auto run = m_Tracks.AddAnimation(0, "run", true, 0);
    // The delay of 0 was turned into a time on the idle entry's own clock: at 1.65 s its second
    // pass ends at 2 × 1.0 = 2.0 s.
    EXPECT_FLOAT_EQ(run->Delay, 2.0f);
    // Idle reaches 1.95 s, still short of the handover at 2.0.
    Frames(1, 0.3);
    EXPECT_EQ(m_Tracks.Current(0), idle);
    // Idle would reach 2.25 s, so run takes over with the surplus 0.25 s already played instead of
    // starting at 0.
    Frames(1, 0.3);
    EXPECT_EQ(m_Tracks.Current(0), run);
    EXPECT_NEAR(run->TrackTime, 0.25f, 1e-4f);
    EXPECT_TRUE(idle->IsFinished());
}

TEST_F(AnimationTracksTest, OverlaysFadeOutThroughEmptyEntries)
{
    // Attack on track 1 with a 0.15 s fade after its length; hit on track 2 with none.
    m_Tracks.SetAnimation(1, "skill", false);
    // The arguments are track, fade length and delay. The delay of 0.5 equals the skill's length,
    // so the fade begins as the skill ends.
    auto fade = m_Tracks.AddEmptyAnimation(1, 0.15f, 0.5f);
    m_Tracks.SetAnimation(2, "hit", false);
    auto cut = m_Tracks.AddEmptyAnimation(2, 0, 0.25f);
    // With no fade length, the empty entry starts and completes in the same update that ends the
    // hit, and leaves the track with no current entry.
    Frames(5, 0.05);  // 0.25 s: hit ends and its empty entry ends with it
    EXPECT_EQ(m_Log, (std::vector<std::string>{"hit@5", "<empty>@5"}));
    EXPECT_EQ(m_Tracks.Current(2), nullptr);
    EXPECT_TRUE(cut->IsFinished());
    // At 0.5 s the skill is over and the fade is current; it needs 0.15 s more, which is the three
    // frames that follow.
    Frames(5, 0.05);
    EXPECT_EQ(m_Tracks.Current(1), fade);
    EXPECT_FLOAT_EQ(fade->MixDuration, 0.15f);
    Frames(3, 0.05);
    EXPECT_EQ(m_Tracks.Current(1), nullptr);
    EXPECT_EQ(m_Log.back(), "<empty>@13");
}

TEST_F(AnimationTracksTest, ACompletionCallbackMayPutANewAnimationOnItsTrack)
{
    // The chest: idle, open once, then back to idle.
    m_Tracks.SetAnimation(0, "idle", true);
    // Replaces the looping idle before it is ever stepped, so that first idle never reaches the
    // log.
    m_Tracks.SetAnimation(0, "open", false)
        ->OnComplete([this](TrackEntry&) { m_Tracks.SetAnimation(0, "idle", true); });
    // Open ends at 0.6 s, on frame 6, and its callback swaps in a new idle while Update is still
    // running. That idle must not be stepped by the same update, hence the exact 0 below; its
    // first pass then ends 1.0 s later, on frame 16.
    Frames(6, 0.1);
    ASSERT_NE(m_Tracks.Current(0), nullptr);
    EXPECT_EQ(m_Tracks.Current(0)->AnimationName(), "idle");
    EXPECT_EQ(m_Tracks.Current(0)->TrackTime, 0.0f);
    Frames(10, 0.1);
    EXPECT_EQ(m_Log, (std::vector<std::string>{"open@6", "idle@16"}));
}

TEST_F(AnimationTracksTest, ListenersAddedDuringACompletionRunFromTheNextOne)
{
    int calls = 0;
    // Grows the listener list from inside a completion, which the dispatch must survive without
    // calling the newcomer in the same round.
    std::function<void(TrackEntry&)> addOne = [&](TrackEntry&)
    {
        ++calls;
        m_Tracks.AddCompleteListener([&](TrackEntry&) { ++calls; });
    };
    const int id = m_Tracks.AddCompleteListener(addOne);
    m_Tracks.SetAnimation(0, "hit", true);
    Frames(1, 0.25);
    EXPECT_EQ(calls, 1);
    Frames(1, 0.25);
    // The second round adds two calls to the one before. The listener that this round adds is
    // again left out.
    EXPECT_EQ(calls, 3);  // the first listener again, plus the one it added
    m_Tracks.RemoveCompleteListener(id);
    // Drops the listeners added along the way, and the fixture's logging one with them.
    m_Tracks.ClearCompleteListeners();
    Frames(1, 0.25);
    EXPECT_EQ(calls, 3);
}

TEST_F(AnimationTracksTest, TimeScaleAndStartingMidway)
{
    auto run = m_Tracks.SetAnimation(0, "run", true);
    run->TrackTime = 0.5f;  // a random start within the animation
    m_Tracks.TimeScale = 0;
    // At scale 0 no time passes, however many frames run, so run stays at 0.5 s.
    Frames(10, 0.1);
    EXPECT_TRUE(m_Log.empty());
    m_Tracks.TimeScale = 2;
    // 0.05 s at double speed adds 0.1 s, which takes run from 0.5 to its full 0.6 s on frame 11.
    Frames(1, 0.05);
    EXPECT_EQ(m_Log, std::vector<std::string>{"run@11"});
}

TEST_F(AnimationTracksTest, DelayOnAnEmptyTrackAndBadRequests)
{
    // On a track with nothing playing, the delay counts from now: no entry is current until 0.5 s
    // have passed, on the fifth frame.
    auto later = m_Tracks.AddAnimation(3, "idle", false, 0.5f);
    Frames(4, 0.1);
    EXPECT_EQ(m_Tracks.Current(3), nullptr);
    Frames(1, 0.1);
    EXPECT_EQ(m_Tracks.Current(3), later);

    auto before = m_Tracks.Current(3);
    EXPECT_EQ(m_Tracks.SetAnimation(3, "fly", true), nullptr);  // unknown: nothing changes
    EXPECT_EQ(m_Tracks.Current(3), before);
    // Track numbers run from 0 to MaxTracks - 1; the next two requests fall just outside either
    // end and are refused with null.
    EXPECT_EQ(m_Tracks.SetAnimation(-1, "idle", true), nullptr);
    EXPECT_EQ(m_Tracks.AddAnimation(AnimationTracks::MaxTracks, "idle", true, 0), nullptr);
    m_Tracks.ClearTrack(99);
    // A frame time that is not a number must be dropped, since adding it once would leave the
    // track time NaN from then on.
    Frames(1, std::numeric_limits<double>::quiet_NaN());
    EXPECT_NEAR(later->TrackTime, 0.0f, 1e-6f);

    // Without skeleton data no name can be found, so requests give null and Update has nothing to
    // step.
    AnimationTracks unloaded;
    EXPECT_EQ(unloaded.SetAnimation(0, "idle", true), nullptr);
    unloaded.Update(1);
}

TEST_F(AnimationTracksTest, EntriesAreReusedOnlyOnceNobodyHoldsThemAndStartClean)
{
    // Held by the caller: finished and kept as it was, never handed out again.
    auto held = m_Tracks.SetAnimation(0, "skill", false);
    int heldCalls = 0;
    held->OnComplete([&](TrackEntry&) { ++heldCalls; });
    Frames(30);
    ASSERT_EQ(heldCalls, 1);
    TrackEntry* const heldAddress = held.get();
    m_Tracks.ClearTrack(0);
    EXPECT_TRUE(held->IsFinished());

    // Let go: its storage comes back for the next entries, clean.
    TrackEntry* letGo = nullptr;
    int loopingPasses = 0;
    // Captured by reference: once it is set, a run of the old handler means that the handler
    // outlived its entry.
    bool lettingGo = false;
    {
        // The handle lives only in this block. After it closes, the track alone holds the entry,
        // and ClearTrack lets that go too.
        auto looping = m_Tracks.SetAnimation(1, "run", true);
        looping->OnComplete(
            [&](TrackEntry&)
            {
                ++loopingPasses;
                if (lettingGo)
                {
                    ADD_FAILURE() << "an old listener ran";
                }
            });
        looping->Delay = 3.0f;
        Frames(45);  // 0.75 s: one pass done, track time 0.75
        EXPECT_EQ(loopingPasses, 1);
        // Kept only to compare addresses; it must not be read through once the entry is released.
        letGo = looping.get();
    }
    lettingGo = true;
    m_Tracks.ClearTrack(1);
    std::vector<TrackEntryHandle> made;
    // Two entries on each of tracks 2 to 5. Storing the handles keeps all eight alive together, so
    // no two can share storage and the released one has to turn up if it is reused at all.
    for (int i = 0; i < 8; ++i)
    {
        made.push_back(m_Tracks.AddAnimation(2 + i % 4, "hit", false, 0.0f));
        EXPECT_NE(made.back().get(), heldAddress);
    }
    const auto reused = std::find_if(made.begin(), made.end(), [&](const auto& e) { return e.get() == letGo; });
    ASSERT_NE(reused, made.end());
    const TrackEntry& entry = **reused;
    EXPECT_EQ(entry.AnimationName(), "hit");
    EXPECT_FALSE(entry.Loop);
    EXPECT_FALSE(entry.IsFinished());
    EXPECT_FALSE(entry.IsEmpty());
    EXPECT_EQ(entry.CompletedPasses(), 0);
    EXPECT_FLOAT_EQ(entry.Duration(), 0.25f);
    EXPECT_FLOAT_EQ(entry.MixDuration, 0.0f);
    // The found entry may be the first on its track or the one queued behind a 0.25 s hit. Either
    // delay lies below 1, while the 3.0 set by hand on the old entry would not.
    EXPECT_GE(entry.Delay, 0.0f);
    EXPECT_LT(entry.Delay, 1.0f);
    EXPECT_EQ(held->AnimationName(), "skill");
    EXPECT_TRUE(held->IsFinished());
    m_Log.clear();
    // Long enough for both hits on each track to finish, which gives leftover handlers every
    // chance to run.
    Frames(60);
    EXPECT_EQ(heldCalls, 1);
}

TEST(AnimationTracksPasses, CountsMatchWholePassesOfTheTrackTimeOverLongOddRuns)
{
    // Frame times that land on, just before and just after pass boundaries, with the track time
    // set back and forward by hand in between.
    auto data = std::make_shared<SkeletonData>();
    data->Animations = {{"a", 0.1f}, {"b", 1.0f / 3.0f}, {"c", 0.6f}, {"d", 1.7f}, {"e", 0.25f}};
    // A step of 0.05 should land on the ends of the 0.1 and 0.25 s passes, where rounding matters,
    // while 0.0173 drifts across them.
    const double steps[] = {1.0 / 60, 1.0 / 30, 0.0173, 1.0 / 120, 0.05};
    for (const auto& animation : data->Animations)
    {
        for (const double dt : steps)
        {
            AnimationTracks tracks;
            tracks.SetData(data);
            auto entry = tracks.SetAnimation(0, animation.Name, true);
            ASSERT_NE(entry, nullptr);
            for (int frame = 0; frame < 900; ++frame)
            {
                if (frame == 300)
                {
                    // Moves back to before the end of even the shortest pass, so the count has to
                    // fall with the time and not only climb.
                    entry->TrackTime = 0.05f;
                }
                if (frame == 600)
                {
                    // Jumps seven passes at once, which an entry that counts at most one pass per
                    // update would miss.
                    entry->TrackTime += 7.0f * animation.Duration;
                }
                tracks.Update(dt);
                // The small allowance counts a pass whose end float rounding puts just below the
                // boundary. The cap keeps the value within the range of int before the cast.
                const int whole = static_cast<int>(std::min((entry->TrackTime + 1e-5f) / animation.Duration, 1e6f));
                ASSERT_EQ(entry->CompletedPasses(), whole)
                    << animation.Name << " dt " << dt << " frame " << frame << " time " << entry->TrackTime;
            }
        }
    }
}

TEST(AnimationTracksPasses, AnEntryLetGoByOneSkeletonServesAnotherCleanAndDropsItsHandlers)
{
    auto data = std::make_shared<SkeletonData>();
    data->Animations = {{"skill", 0.5f}, {"hit", 0.25f}};
    AnimationTracks first;
    first.SetData(data);
    // Serves as a probe: the handler keeps a copy, so the use count tells whether the handler
    // still exists.
    auto captured = std::make_shared<int>(0);
    TrackEntry* letGo = nullptr;
    {
        auto entry = first.SetAnimation(1, "skill", true);
        entry->OnComplete([captured](TrackEntry&) { ++*captured; });
        entry->TrackTime = 0.4f;
        // 0.4 + 0.2 = 0.6 s passes the 0.5 s end once, so the entry is let go with a pass already
        // counted.
        first.Update(0.2);
        ASSERT_EQ(*captured, 1);
        letGo = entry.get();
    }
    first.ClearTrack(1);
    EXPECT_EQ(captured.use_count(), 1);  // the handler went with the entry

    AnimationTracks second;
    second.SetData(data);
    auto reused = second.AddAnimation(0, "hit", false, 0.0f);
    // Released entries are shared between separate track sets: the next entry made takes the
    // storage that the first set gave up.
    ASSERT_EQ(reused.get(), letGo);
    EXPECT_EQ(reused->Track(), 0);
    EXPECT_EQ(reused->AnimationName(), "hit");
    EXPECT_FALSE(reused->Loop);
    EXPECT_TRUE(reused->IsPlaying());
    EXPECT_FALSE(reused->IsFinished());
    EXPECT_EQ(reused->CompletedPasses(), 0);
    EXPECT_FLOAT_EQ(reused->TrackTime, 0.0f);
    EXPECT_FLOAT_EQ(reused->Duration(), 0.25f);
    // Its pass count starts over: the old one (a pass of 0.5 s at 0.4 + 0.2) does not carry.
    second.Update(0.2);
    EXPECT_EQ(reused->CompletedPasses(), 0);
    // 0.2 s was short of the hit's 0.25; 0.3 s is past it. The old handler must stay silent
    // through this completion.
    second.Update(0.1);
    EXPECT_EQ(reused->CompletedPasses(), 1);
    EXPECT_EQ(*captured, 1);
}
