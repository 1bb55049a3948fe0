/*
 * Plays clips through a mixer with named groups and checks serial numbers, endings, priorities,
 * volumes and late loads without producing any sound. The fixture supplies the clip loader: it
 * answers at once for paths in its cache and otherwise keeps the callback, so a test decides when
 * a load finishes. Time passes when a test calls Update through Frames. The endings reported by
 * the sounds are collected in one list, whose order the tests compare.
 */
#include "platform/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace Ostrand::Platform;

namespace
{

// A clip here is just a path and a length in seconds, which is enough because the mixer ends a
// sound by counted time.
AudioClipPtr Clip(const std::string& path, double length)
{
    return std::make_shared<const AudioClip>(AudioClip{path, length});
}

class AudioMixerTest : public ::testing::Test
{
protected:
    AudioMixerTest()
    {
        // The number is how many sounds a group can play at once: one for Bgm, two for UI. The
        // priority test relies on the latter.
        m_Mixer.Initialize("Assets/Res/Sound/Master.mixer", {{"Bgm", 1}, {"UI", 2}, {"BattleNormal", 10}});
        m_Mixer.SetClipLoader(
            [this](const std::string& path, std::function<void(AudioClipPtr)> done)
            {
                if (auto it = m_Cached.find(path); it != m_Cached.end())
                {
                    // Runs the callback while Play is still on the stack, so the mixer has to cope
                    // with a clip that arrives before its own call returns.
                    done(it->second);  // in the cache: at once
                }
                else
                {
                    // Kept in request order together with the path, so a test can finish, fail or
                    // delay each load by its index.
                    m_Loading.emplace_back(path, std::move(done));
                }
            });
    }
    SoundParams Params(const std::string& name, int priority = 128)
    {
        SoundParams params;
        params.Priority = priority;
        // The name is copied into the callback, which may run long after this function has
        // returned. The suffix tells a natural end from a stop.
        params.OnOver = [this, name](bool finished)
        { m_Over.push_back(name + (finished ? ":end" : ":stop")); };
        return params;
    }
    void Frames(int n, double dt = 0.1)
    {
        for (int i = 0; i < n; ++i)
        {
            m_Mixer.Update(dt);
        }
    }

    AudioMixer m_Mixer;
    std::map<std::string, AudioClipPtr> m_Cached;
    std::vector<std::pair<std::string, std::function<void(AudioClipPtr)>>> m_Loading;
    std::vector<std::string> m_Over;
};

}  // namespace

TEST_F(AudioMixerTest, GroupsComeFromNamesAndPlayerCounts)
{
    EXPECT_EQ(m_Mixer.GroupNames(), (std::vector<std::string>{"Bgm", "UI", "BattleNormal"}));
    EXPECT_EQ(m_Mixer.PlayerCount("UI"), 2);
    EXPECT_EQ(m_Mixer.MixerPath(), "Assets/Res/Sound/Master.mixer");

    AudioMixer other;
    // Rows with no players, an empty name or a name already taken are dropped, which leaves Bgm
    // with the count from its first row. Playing in the dropped UI group then gives serial 0.
    other.Initialize("m", {{"UI", 0}, {"", 3}, {"Bgm", 1}, {"Bgm", 2}});
    EXPECT_EQ(other.GroupNames(), std::vector<std::string>{"Bgm"});
    EXPECT_EQ(other.PlayerCount("Bgm"), 1);
    EXPECT_EQ(other.Play(Clip("a", 1), "UI", {}), 0);
}

TEST_F(AudioMixerTest, OneShotsEndOnTheirLastFrameAndStopsReportSo)
{
    const int touch = m_Mixer.Play(Clip("touch.wav", 0.3), "UI", Params("touch"));
    const int music = m_Mixer.Play(Clip("bgm.ogg", 1.0), "Bgm",
                                   [&]
                                   {
                                       auto p = Params("music", 256);
                                       p.Loop = true;
                                       return p;
                                   }());
    EXPECT_GT(touch, 0);
    EXPECT_GT(music, touch);
    // Two frames reach 0.2 s of the 0.3 s clip. The third reaches its end, and the sound is
    // already over after that same update.
    Frames(2);
    EXPECT_TRUE(m_Mixer.IsPlaying(touch));
    Frames(1);
    EXPECT_FALSE(m_Mixer.IsPlaying(touch));
    Frames(30);
    EXPECT_TRUE(m_Mixer.IsPlaying(music));  // loops never end by themselves
    EXPECT_TRUE(m_Mixer.Stop(music));
    // A serial that has ended and one that was never given out are treated alike: nothing happens
    // and the result is false.
    EXPECT_FALSE(m_Mixer.Stop(music));
    EXPECT_FALSE(m_Mixer.Stop(12345));
    EXPECT_EQ(m_Over, (std::vector<std::string>{"touch:end", "music:stop"}));
}

TEST_F(AudioMixerTest, PlayByPathStartsWhenTheClipArrives)
{
    m_Cached["Assets/Res/Sound/UI/click.wav"] = Clip("Assets/Res/Sound/UI/click.wav", 0.2);
    const int atOnce = m_Mixer.Play("Assets/Res/Sound/UI/click.wav", "UI", Params("click"));
    EXPECT_TRUE(m_Mixer.IsPlaying(atOnce));  // cached during loading: same frame

    const int later = m_Mixer.Play("Assets/Res/Sound/Battle/boom.wav", "BattleNormal", Params("boom"));
    const int cancelled = m_Mixer.Play("Assets/Res/Sound/Battle/hit.wav", "BattleNormal", Params("hit"));
    const int missing = m_Mixer.Play("Assets/Res/Sound/Battle/none.wav", "BattleNormal", Params("none"));
    EXPECT_TRUE(m_Mixer.State(later).Pending);
    EXPECT_EQ(m_Mixer.State(later).Volume, 0.0f);
    EXPECT_TRUE(m_Mixer.Stop(cancelled));  // its serial stops it before it loads
    ASSERT_EQ(m_Loading.size(), 3u);
    // The entries are boom, hit and none, in the order of the calls. The second was stopped before
    // its clip arrived, so its load must not start it or report it again, and the null clip counts
    // as a failed load that ends as a stop.
    m_Loading[0].second(Clip(m_Loading[0].first, 1.0));
    m_Loading[1].second(Clip(m_Loading[1].first, 1.0));
    m_Loading[2].second(nullptr);
    EXPECT_TRUE(m_Mixer.IsPlaying(later));
    EXPECT_FALSE(m_Mixer.IsPlaying(cancelled));
    EXPECT_FALSE(m_Mixer.IsPlaying(missing));
    EXPECT_EQ(m_Over, (std::vector<std::string>{"hit:stop", "none:stop"}));

    // An unknown group and an empty path both give 0, which is not a valid serial.
    EXPECT_EQ(m_Mixer.Play("x.wav", "Nowhere", Params("x")), 0);
    EXPECT_EQ(m_Mixer.Play(std::string(), "UI", Params("x")), 0);
}

TEST_F(AudioMixerTest, AFullGroupGivesWayByPriority)
{
    const int low = m_Mixer.Play(Clip("a", 5), "UI", Params("low", 128));
    const int high = m_Mixer.Play(Clip("b", 5), "UI", Params("high", 512));
    // Both UI places are taken by 128 and 512. A newcomer at 64 is below both and is turned away,
    // yet its callback still reports a stop. At 128 the next one ties with the lowest and takes
    // its place.
    const int refused = m_Mixer.Play(Clip("c", 5), "UI", Params("refused", 64));
    EXPECT_FALSE(m_Mixer.IsPlaying(refused));
    const int equal = m_Mixer.Play(Clip("d", 5), "UI", Params("equal", 128));  // replaces the older 128
    EXPECT_FALSE(m_Mixer.IsPlaying(low));
    EXPECT_TRUE(m_Mixer.IsPlaying(high));
    EXPECT_TRUE(m_Mixer.IsPlaying(equal));
    EXPECT_EQ(m_Over, (std::vector<std::string>{"refused:stop", "low:stop"}));
}

TEST_F(AudioMixerTest, VolumeMuteAndFades)
{
    auto params = Params("bgm");
    params.Volume = 0.8f;
    params.FadeIn = 0.5f;
    params.FadeOut = 1.0f;
    params.Loop = true;
    const int bgm = m_Mixer.Play(Clip("bgm", 10), "Bgm", params);
    EXPECT_EQ(m_Mixer.State(bgm).Volume, 0.0f);
    Frames(1, 0.25);
    // Half of the 0.5 s fade-in has passed, so the volume is 0.8 * 0.5 = 0.4.
    EXPECT_NEAR(m_Mixer.State(bgm).Volume, 0.4f, 1e-6);
    Frames(1, 0.25);
    m_Mixer.SetVolume("Bgm", 0.5f);  // the main screen hidden: a lower music volume
    // The fade-in is complete by now, so this is the sound's own 0.8 times the group's 0.5.
    EXPECT_NEAR(m_Mixer.State(bgm).Volume, 0.4f, 1e-6);
    m_Mixer.SetMute("Bgm", true);
    EXPECT_TRUE(m_Mixer.IsMuted("Bgm"));
    EXPECT_EQ(m_Mixer.State(bgm).Volume, 0.0f);
    // Muting leaves the group's volume stored. The fade-out below starts from 0.4 again, which the
    // 0.2 at its midpoint confirms.
    m_Mixer.SetMute("Bgm", false);

    m_Mixer.Stop(bgm);
    // With a fade-out set, Stop only begins the ending. The sound remains known to the mixer until
    // the full second has passed.
    EXPECT_TRUE(m_Mixer.State(bgm).FadingOut);
    Frames(1, 0.5);
    EXPECT_NEAR(m_Mixer.State(bgm).Volume, 0.2f, 1e-6);
    Frames(1, 0.5);
    EXPECT_FALSE(m_Mixer.IsPlaying(bgm));
    EXPECT_EQ(m_Over, std::vector<std::string>{"bgm:stop"});
}

TEST_F(AudioMixerTest, LateLoadsAfterTheMixerIsGoneAreIgnored)
{
    // Declared outside the scope so that the load callback outlives the mixer it belongs to.
    // Calling it afterwards must not reach into the destroyed object.
    std::function<void(AudioClipPtr)> late;
    {
        AudioMixer shortLived;
        shortLived.Initialize("m", {{"UI", 1}});
        shortLived.SetClipLoader([&](const std::string&, std::function<void(AudioClipPtr)> done)
                                 { late = std::move(done); });
        // A positive serial is handed out although the clip has not arrived yet, which shows that
        // a load was really under way.
        EXPECT_GT(shortLived.Play("a.wav", "UI", {}), 0);
    }
    late(Clip("a.wav", 1));
}
