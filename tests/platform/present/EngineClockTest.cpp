/*
 * Drives a real engine on a fake clock at 60 steps a second and checks the exact frame on which
 * tweens, skeleton tracks and sounds report their end. Each callback goes through Note, which
 * appends its name and the current frame to one shared list, so a single comparison covers both
 * the timing and the order across systems. Frames is what moves time on, first in the clock and
 * then in the engine.
 */
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/audio/AudioMixer.h"
#include "platform/render/SkeletonComponent.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Ostrand::Platform;

namespace
{

// The whole frame loop with a fake clock: tweens, skeletons and sounds step in the engine's tick.
class EngineClockTest : public ::testing::Test
{
protected:
    static constexpr double Frame = 1.0 / 60;

    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
        {
            // Counted before the tick, so a callback raised inside it reports the one-based number
            // of its own frame.
            ++m_Frame;
            m_Clock.Advance(Frame);
            m_Engine.Tick(Frame);
        }
    }
    std::function<void()> Note(const std::string& what)
    {
        // The name is copied, but the frame is read when the callback runs, not when it is made.
        return [this, what] { m_Events.push_back(what + "@" + std::to_string(m_Frame)); };
    }

    FakeClock m_Clock;
    Engine m_Engine{m_Clock};
    Scene m_Scene;
    TweenEngine m_Tweens;
    AudioMixer m_Mixer;
    int m_Frame = 0;
    std::vector<std::string> m_Events;
};

}  // namespace

TEST_F(EngineClockTest, CompletionsFireOnTheFrameTheirTimeRunsOut)
{
    auto& unit = GameObject::Create("unit");
    Tweens::Scale(unit.GetTransform(), 0.0f, 0.3)->OnComplete(Note("scale"));
    m_Tweens.DelayedCall(0.5, Note("delayed"));

    auto data = std::make_shared<SkeletonData>();
    data->Animations = {{"skill", 0.25f}, {"idle", 1.0f}};
    auto& view = unit.AddComponent<SkeletonView>();
    view.SetSkeletonData(data);
    view.Tracks().SetAnimation(0, "skill", false)->OnComplete([&](TrackEntry&) { Note("skill")(); });

    m_Mixer.Initialize("Assets/Res/Sound/Master.mixer", {{"UI", 10}});
    SoundParams params;
    params.OnOver = [&](bool) { Note("sound")(); };
    m_Mixer.Play(std::make_shared<const AudioClip>(AudioClip{"touch.wav", 0.2}), "UI", params);

    // Lengths of 0.2, 0.25, 0.3 and 0.5 s at 60 steps a second end on frames 12, 15, 18 and 30.
    Frames(60);
    EXPECT_EQ(m_Events, (std::vector<std::string>{"sound@12", "skill@15", "scale@18", "delayed@30"}));
}

TEST_F(EngineClockTest, TheGameTimeScaleSlowsScaledClocksOnly)
{
    auto data = std::make_shared<SkeletonData>();
    data->Animations = {{"idle", 0.5f}};
    auto& view = GameObject::Create("hero").AddComponent<SkeletonView>();
    view.SetSkeletonData(data);
    view.Tracks().SetAnimation(0, "idle", false)->OnComplete([&](TrackEntry&) { Note("idle")(); });
    m_Tweens.DelayedCall(0.5, Note("scaled"));
    m_Tweens.DelayedCall(0.5, Note("real"), true);

    Time::SetTimeScale(0.5);
    // At half speed a scaled 0.5 s takes 60 frames, while the real-time call still ends after 30.
    Frames(60);
    Time::SetTimeScale(1);
    // Tweens step before skeletons within a frame.
    EXPECT_EQ(m_Events, (std::vector<std::string>{"real@30", "scaled@60", "idle@60"}));
}
