/*
 * Plays sounds through UniSoundHelper and reads the outcome back from the mixer. A sound type
 * selects a table row, which gives the clip path, group and volume; the serial returned by
 * PlaySound is then the key for looking up or stopping that sound. The package, the mixer groups
 * and the clip loader must all be in place before the first sound, which SetUp takes care of.
 */
#include "AssetFixture.h"
#include "PlaceholderAssets.h"
#include "PropsFixture.h"

#include "core/assets/UniSoundHelper.h"

using namespace Ostrand::Game;
using namespace Ostrand::Platform;
using Ostrand::Game::Testing::AssetTest;
using Ostrand::Game::Testing::GameTables;
using Ostrand::Game::Testing::Rows;

namespace
{

const std::string Touch = "Assets/Res/Sound/UI/touch.wav";
const std::string Music = "Assets/Res/Sound/Bgm/main.wav";

// Builds the JSON by joining text without escaping, so the arguments must not contain quotes or
// backslashes.
std::string SoundRow(const std::string& type, const std::string& group, float volume, bool constant,
                     const std::string& path)
{
    return R"({"Type":")" + type + R"(","Group":")" + group + R"(","Volume":)" + std::to_string(volume) +
           R"(,"IsConstant":)" + (constant ? "true" : "false") + R"(,"Path":")" + path + R"("})";
}

class UniSoundHelperTest : public AssetTest
{
protected:
    void SetUp() override
    {
        const std::string clip = Ostrand::Tools::PlaceholderBytes(Touch);
        UsePackage({{Touch, clip}, {Music, clip}});
        // Only these two groups exist, which is why the CommonClose row, with its group
        // BattleNormal, cannot play.
        m_Mixer.Initialize("Assets/Res/Sound/Mixer.mixer", {{"Bgm", 1}, {"UI", 4}});
        Assets();  // installs the clip loader
    }

    GameTables m_Tables{
        {{"global_tbsound", Rows({SoundRow("CommonTouch", "UI", 0.5f, true, Touch),
                                  SoundRow("BGMMain", "Bgm", 0.8f, false, Music),
                                  SoundRow("CommonClose", "BattleNormal", 1, false, Touch)})}}};
};

TEST_F(UniSoundHelperTest, ACachedClipStartsInTheSameFrameWithTheRowsGroupAndVolume)
{
    // Loading the clip beforehand is what lets the sound start with no frame stepped after
    // PlaySound.
    auto operation = Assets().PreCacheAsset<AudioClipAsset>(Touch);
    ASSERT_TRUE(StepUntil([&] { return operation->IsFinished(); }));

    const int serial = UniSoundHelper::PlaySound(Cfg::SoundType::CommonTouch, 77, true);
    const SoundState state = m_Mixer.State(serial);
    ASSERT_NE(serial, 0);
    EXPECT_FALSE(state.Pending);
    EXPECT_TRUE(m_Mixer.IsPlaying(serial));
    EXPECT_EQ(state.Group, "UI");
    EXPECT_EQ(state.Priority, 77);
    EXPECT_TRUE(state.Loop);
    EXPECT_FLOAT_EQ(state.Volume, 0.5f);
}

TEST_F(UniSoundHelperTest, AnUncachedClipStartsOnceLoadedAndCanBeStoppedBefore)
{
    // Both sounds report into this one list, so its final content also shows which of them stayed
    // silent.
    std::vector<bool> overs;
    const int serial = UniSoundHelper::PlaySound(Cfg::SoundType::BGMMain, UniSoundHelper::MusicPriority, true,
                                                 [&](bool finished) { overs.push_back(finished); });
    ASSERT_NE(serial, 0);
    EXPECT_TRUE(m_Mixer.State(serial).Pending);
    ASSERT_TRUE(StepUntil([&] { return !m_Mixer.State(serial).Pending; }));
    EXPECT_TRUE(m_Mixer.IsPlaying(serial));
    EXPECT_EQ(m_Mixer.State(serial).Group, "Bgm");

    const int waiting = UniSoundHelper::PlaySound(Cfg::SoundType::BGMMain, 1, false,
                                                  [&](bool finished) { overs.push_back(finished); });
    // No frame has run since PlaySound, so the stop comes before the sound had a chance to play
    // on.
    UniSoundHelper::StopSound(waiting);
    Step(10);
    // A stopped sound is forgotten by the mixer, and its state reads back with serial 0.
    EXPECT_EQ(m_Mixer.State(waiting).Serial, 0);
    // The single false comes from the stopped sound; the looping first one has not ended and
    // reports nothing.
    EXPECT_EQ(overs, std::vector<bool>{false});
}

TEST_F(UniSoundHelperTest, SoundsThatCannotPlayGiveSerialZero)
{
    EXPECT_EQ(UniSoundHelper::PlaySound(Cfg::SoundType::None, 128, false), 0);
    // EnemyHit has no row in m_Tables, so the lookup fails and logs an error.
    EXPECT_EQ(UniSoundHelper::PlaySound(Cfg::SoundType::EnemyHit, 128, false), 0);
    EXPECT_TRUE(m_Log.Contains(LogType::Error, "No sound row"));
    // A row whose group the mixer lacks.
    EXPECT_EQ(UniSoundHelper::PlaySound(Cfg::SoundType::CommonClose, 128, false), 0);
    EXPECT_TRUE(m_Mixer.Sounds("UI").empty());
}

}  // namespace
