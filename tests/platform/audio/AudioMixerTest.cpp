#include "platform/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace Ostrand::Platform;

namespace
{

AudioClipPtr Clip(const std::string& path, double length)
{
    return std::make_shared<const AudioClip>(AudioClip{path, length});
}

class AudioMixerTest : public ::testing::Test
{
protected:
    AudioMixerTest()
    {
        mixer.Initialize("Assets/Res/Sound/Master.mixer", {{"Bgm", 1}, {"UI", 2}, {"BattleNormal", 10}});
        mixer.SetClipLoader(
            [this](const std::string& path, std::function<void(AudioClipPtr)> done)
            {
                if (auto it = cached.find(path); it != cached.end())
                {
                    done(it->second);  // in the cache: at once
                }
                else
                {
                    loading.emplace_back(path, std::move(done));
                }
            });
    }
    SoundParams Params(const std::string& name, int priority = 128)
    {
        SoundParams params;
        params.Priority = priority;
        params.OnOver = [this, name](bool finished) { over.push_back(name + (finished ? ":end" : ":stop")); };
        return params;
    }
    void Frames(int n, double dt = 0.1)
    {
        for (int i = 0; i < n; ++i)
        {
            mixer.Update(dt);
        }
    }

    AudioMixer mixer;
    std::map<std::string, AudioClipPtr> cached;
    std::vector<std::pair<std::string, std::function<void(AudioClipPtr)>>> loading;
    std::vector<std::string> over;
};

}  // namespace

TEST_F(AudioMixerTest, GroupsComeFromNamesAndPlayerCounts)
{
    EXPECT_EQ(mixer.GroupNames(), (std::vector<std::string>{"Bgm", "UI", "BattleNormal"}));
    EXPECT_EQ(mixer.PlayerCount("UI"), 2);
    EXPECT_EQ(mixer.MixerPath(), "Assets/Res/Sound/Master.mixer");

    AudioMixer other;
    other.Initialize("m", {{"UI", 0}, {"", 3}, {"Bgm", 1}, {"Bgm", 2}});
    EXPECT_EQ(other.GroupNames(), std::vector<std::string>{"Bgm"});
    EXPECT_EQ(other.PlayerCount("Bgm"), 1);
    EXPECT_EQ(other.Play(Clip("a", 1), "UI", {}), 0);
}

TEST_F(AudioMixerTest, OneShotsEndOnTheirLastFrameAndStopsReportSo)
{
    const int touch = mixer.Play(Clip("touch.wav", 0.3), "UI", Params("touch"));
    const int music = mixer.Play(Clip("bgm.ogg", 1.0), "Bgm",
                                 [&]
                                 {
                                     auto p = Params("music", 256);
                                     p.Loop = true;
                                     return p;
                                 }());
    EXPECT_GT(touch, 0);
    EXPECT_GT(music, touch);
    Frames(2);
    EXPECT_TRUE(mixer.IsPlaying(touch));
    Frames(1);
    EXPECT_FALSE(mixer.IsPlaying(touch));
    Frames(30);
    EXPECT_TRUE(mixer.IsPlaying(music));  // loops never end by themselves
    EXPECT_TRUE(mixer.Stop(music));
    EXPECT_FALSE(mixer.Stop(music));
    EXPECT_FALSE(mixer.Stop(12345));
    EXPECT_EQ(over, (std::vector<std::string>{"touch:end", "music:stop"}));
}

TEST_F(AudioMixerTest, PlayByPathStartsWhenTheClipArrives)
{
    cached["Assets/Res/Sound/UI/click.wav"] = Clip("Assets/Res/Sound/UI/click.wav", 0.2);
    const int atOnce = mixer.Play("Assets/Res/Sound/UI/click.wav", "UI", Params("click"));
    EXPECT_TRUE(mixer.IsPlaying(atOnce));  // cached during loading: same frame

    const int later = mixer.Play("Assets/Res/Sound/Battle/boom.wav", "BattleNormal", Params("boom"));
    const int cancelled = mixer.Play("Assets/Res/Sound/Battle/hit.wav", "BattleNormal", Params("hit"));
    const int missing = mixer.Play("Assets/Res/Sound/Battle/none.wav", "BattleNormal", Params("none"));
    EXPECT_TRUE(mixer.State(later).Pending);
    EXPECT_EQ(mixer.State(later).Volume, 0.0f);
    EXPECT_TRUE(mixer.Stop(cancelled));  // its serial stops it before it loads
    ASSERT_EQ(loading.size(), 3u);
    loading[0].second(Clip(loading[0].first, 1.0));
    loading[1].second(Clip(loading[1].first, 1.0));
    loading[2].second(nullptr);
    EXPECT_TRUE(mixer.IsPlaying(later));
    EXPECT_FALSE(mixer.IsPlaying(cancelled));
    EXPECT_FALSE(mixer.IsPlaying(missing));
    EXPECT_EQ(over, (std::vector<std::string>{"hit:stop", "none:stop"}));

    EXPECT_EQ(mixer.Play("x.wav", "Nowhere", Params("x")), 0);
    EXPECT_EQ(mixer.Play(std::string(), "UI", Params("x")), 0);
}

TEST_F(AudioMixerTest, AFullGroupGivesWayByPriority)
{
    const int low = mixer.Play(Clip("a", 5), "UI", Params("low", 128));
    const int high = mixer.Play(Clip("b", 5), "UI", Params("high", 512));
    const int refused = mixer.Play(Clip("c", 5), "UI", Params("refused", 64));
    EXPECT_FALSE(mixer.IsPlaying(refused));
    const int equal = mixer.Play(Clip("d", 5), "UI", Params("equal", 128));  // replaces the older 128
    EXPECT_FALSE(mixer.IsPlaying(low));
    EXPECT_TRUE(mixer.IsPlaying(high));
    EXPECT_TRUE(mixer.IsPlaying(equal));
    EXPECT_EQ(over, (std::vector<std::string>{"refused:stop", "low:stop"}));
}

TEST_F(AudioMixerTest, VolumeMuteAndFades)
{
    auto params = Params("bgm");
    params.Volume = 0.8f;
    params.FadeIn = 0.5f;
    params.FadeOut = 1.0f;
    params.Loop = true;
    const int bgm = mixer.Play(Clip("bgm", 10), "Bgm", params);
    EXPECT_EQ(mixer.State(bgm).Volume, 0.0f);
    Frames(1, 0.25);
    EXPECT_NEAR(mixer.State(bgm).Volume, 0.4f, 1e-6);
    Frames(1, 0.25);
    mixer.SetVolume("Bgm", 0.5f);  // the main screen hidden: a lower music volume
    EXPECT_NEAR(mixer.State(bgm).Volume, 0.4f, 1e-6);
    mixer.SetMute("Bgm", true);
    EXPECT_TRUE(mixer.IsMuted("Bgm"));
    EXPECT_EQ(mixer.State(bgm).Volume, 0.0f);
    mixer.SetMute("Bgm", false);

    mixer.Stop(bgm);
    EXPECT_TRUE(mixer.State(bgm).FadingOut);
    Frames(1, 0.5);
    EXPECT_NEAR(mixer.State(bgm).Volume, 0.2f, 1e-6);
    Frames(1, 0.5);
    EXPECT_FALSE(mixer.IsPlaying(bgm));
    EXPECT_EQ(over, std::vector<std::string>{"bgm:stop"});
}

TEST_F(AudioMixerTest, LateLoadsAfterTheMixerIsGoneAreIgnored)
{
    std::function<void(AudioClipPtr)> late;
    {
        AudioMixer shortLived;
        shortLived.Initialize("m", {{"UI", 1}});
        shortLived.SetClipLoader([&](const std::string&, std::function<void(AudioClipPtr)> done)
                                 { late = std::move(done); });
        EXPECT_GT(shortLived.Play("a.wav", "UI", {}), 0);
    }
    late(Clip("a.wav", 1));
}
