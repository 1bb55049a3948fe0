// The game state machine: its states from the first to the main page, and the sounds asked by event.
#include <gtest/gtest.h>

#include "../support/ServerProcess.h"
#include "Protocols.pb.h"
#include "../core/StartupFixture.h"
#include "config/TableBuilder.h"
#include "config/TableFileSource.h"
#include "config/TableMgr.h"
#include "config/global/CfgCommon.h"
#include "config/global/CfgSound.h"
#include "core/assets/AssetMgr.h"
#include "game/DataMgr.h"
#include "core/events/UIControlEvents.h"
#include "core/events/ButtongSoundPlayEvent.h"
#include "game/GameComposition.h"
#include "game/GameMgr.h"
#include "game/GameStates.h"
#include "battle/BattleMgr.h"
#include "battle/BattleSceneMgr.h"
#include "liveops/AssignmentBoomMgr.h"
#include "liveops/AssignmentDailyMgr.h"
#include "liveops/AssignmentDayMineMgr.h"
#include "liveops/AssignmentMgr.h"
#include "liveops/GoodsMgr.h"
#include "liveops/PassCardMgr.h"
#include "minigames/GameMarketMgr.h"
#include "ui/shell/UIDevMode.h"
#include "ui/shell/UIFloat.h"
#include "ui/shell/UILoading.h"
#include "ui/shell/UIMain.h"
#include "ui/hero/UIMainCombine.h"
#include "ui/shell/UIMainTab.h"
#include "ui/shell/UIOpenShow.h"
#include "ui/shell/UIResBar.h"
#include "ui/shell/UITips.h"
#include "core/guide/GuideMgr.h"
#include "core/l10n/L10nHelper.h"
#include "platform/Format.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "core/popup/WindowPopupMgr.h"
#include "core/startup/FirstScene.h"
#include "core/util/TimeHelper.h"
#include "net/NetMgr.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioMixer.h"
#include "platform/ui/WindowStack.h"

namespace Ostrand::Game::Testing
{
namespace
{

using Platform::LogType;

// An engine with sound rows for the types below and the sound module in the game's groups, whose clips
// never finish loading, so every sound asked for stays in its group.
class GameMgrSoundTest : public ::testing::Test
{
protected:
    // Tables come first, then the mixer's groups, and GameMgr last, so a sound event reaching
    // GameMgr finds both its row and its group. A failed ASSERT in here makes gtest skip the test
    // body.
    void SetUp() override
    {
        Cfg::TableBuilder builder;
        builder.AddSource("global_tbsound", R"({"rows": [
            {"Type": "BGMMain", "Group": "Bgm", "Volume": 1, "IsConstant": false, "Path": "Assets/Res/Sound/m.ogg"},
            {"Type": "CommonTouch", "Group": "UI", "Volume": 1, "IsConstant": false, "Path": "Assets/Res/Sound/a.ogg"},
            {"Type": "CommonTouchDisable", "Group": "UI", "Volume": 1, "IsConstant": false, "Path": "Assets/Res/Sound/d.ogg"},
            {"Type": "CommonClose", "Group": "UI", "Volume": 1, "IsConstant": false, "Path": "Assets/Res/Sound/x.ogg"},
            {"Type": "EnemyHit", "Group": "BattleNormal", "Volume": 1, "IsConstant": false, "Path": "Assets/Res/Sound/b.ogg"},
            {"Type": "EnemyDeath", "Group": "BattleStress", "Volume": 1, "IsConstant": false, "Path": "Assets/Res/Sound/c.ogg"}
        ]})");
        ASSERT_TRUE(builder.Build(true)) << builder.ProblemText();
        auto source = std::make_shared<Cfg::MemoryTableFileSource>();
        Cfg::AddTableFiles(*source, builder.Files());
        auto* tables = m_Engine.Singletons().CreateSingleton<Cfg::TableMgr>(
            0, std::shared_ptr<Cfg::ITableFileSource>(source));
        m_Engine.Routines().Start(tables->LoadAllTables());
        // LoadAllTables is a routine, so it only advances while the engine ticks. Ten ticks bound
        // the wait, and the ASSERT after the loop turns a load that never ends into a failure
        // instead of a hang.
        for (int i = 0; i < 10 && tables->GetTables() == nullptr; ++i)
        {
            m_Engine.Tick(0.1);
        }
        ASSERT_NE(tables->GetTables(), nullptr);
        // The group names are the ones in the Group column of the rows above. TakeSounds walks the
        // mixer's own group names, so a row with another group would be invisible to it.
        m_Mixer.Initialize("Assets/Res/Sound/Master.mixer",
                           {{"Bgm", 1}, {"UI", 10}, {"BattleNormal", 10}, {"BattleStress", 10}});
        m_Mixer.SetClipLoader([](const std::string&, std::function<void(Platform::AudioClipPtr)>) {});
        m_Engine.Singletons().CreateSingleton<GameMgr>(0);
    }

    // The sounds asked for since the last call, of every group.
    std::vector<Platform::SoundState> TakeSounds()
    {
        // The states are copied out before StopAll empties the groups. Because each call also
        // drains the mixer, two calls in a row give the new sounds and then nothing, which lets a
        // test tie a sound to the event just sent.
        std::vector<Platform::SoundState> sounds;
        for (const std::string& group : m_Mixer.GroupNames())
        {
            for (const auto& sound : m_Mixer.Sounds(group))
            {
                sounds.push_back(sound);
            }
        }
        m_Mixer.StopAll();
        return sounds;
    }

    // The engine is built with a reference to this clock, so the clock has to be declared first:
    // members are constructed in declaration order and destroyed in reverse.
    Platform::FakeClock m_Clock;
    Platform::Engine m_Engine{m_Clock};
    Platform::AudioMixer m_Mixer;
};

TEST_F(GameMgrSoundTest, ButtonSoundsPlayByMemberNameOrNumberAndNothingElse)
{
    struct Case
    {
        const char* text;
        const char* played;  // path of the sound, none when nothing plays
    };
    // "102" plays the CommonTouchDisable row and "1" the BGMMain row, although the table names its
    // types by member name only. The refused texts cover wrong case, an unknown name, empty text,
    // digits followed by a letter, and "None", which has no row here.
    const Case cases[] = {
        {"CommonTouch", "Assets/Res/Sound/a.ogg"},
        {"102", "Assets/Res/Sound/d.ogg"},
        {"1", "Assets/Res/Sound/m.ogg"},
        {"commontouch", nullptr},
        {"NoSuchSound", nullptr},
        {"", nullptr},
        {"101x", nullptr},
        {"None", nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        ButtongSoundPlayEvent::SendEventMessage(c.text);
        // Draining the mixer for every case means a count of one can only come from this text, and
        // a refused text cannot pass or fail on a leftover.
        const auto sounds = TakeSounds();
        if (c.played)
        {
            ASSERT_EQ(sounds.size(), 1u);
            EXPECT_EQ(sounds[0].Path, c.played);
            // The button event carries nothing but a text, so priority 128 and no looping are what
            // it gets by default. The event sent after the loop sets both itself.
            EXPECT_EQ(sounds[0].Priority, 128);
            EXPECT_FALSE(sounds[0].Loop);
        }
        else
        {
            EXPECT_TRUE(sounds.empty());
        }
    }

    // The 300 and the true come back as the sound's Priority and Loop. Both events are sent before
    // the mixer is read, so the single sound found afterwards shows that the stop event leaves a
    // CommonClose sound in its group.
    SounndPlayEvent::SendEventMessage(Cfg::SoundType::CommonClose, 300, true, nullptr);
    SoundStopEvent::SendEventMessage(Cfg::SoundType::CommonClose);
    const auto sounds = TakeSounds();
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].Path, "Assets/Res/Sound/x.ogg");
    EXPECT_EQ(sounds[0].Group, "UI");
    EXPECT_EQ(sounds[0].Priority, 300);
    EXPECT_TRUE(sounds[0].Loop);

    // CommonTouch played in the first case above, so silence for the same text now can only come
    // from the missing GameMgr, not from the table or the mixer.
    m_Engine.Singletons().DestroySingleton<GameMgr>();
    ButtongSoundPlayEvent::SendEventMessage("CommonTouch");
    EXPECT_TRUE(TakeSounds().empty()) << "a destroyed GameMgr hears nothing";
}

// The rows used here differ in group: EnemyHit is in BattleNormal, EnemyDeath in BattleStress and
// CommonTouch in UI. With the flag set the two battle groups stay silent and UI still plays.
TEST_F(GameMgrSoundTest, BattleSoundsAreDroppedWhileTheBattleSavesPowerAndOtherSoundsPlay)
{
    auto* battle = m_Engine.Singletons().CreateSingleton<Battle::BattleMgr>(0);
    // Sends one sound and drains the mixer in the same call, so a sound that played cannot make
    // the next check true.
    auto played = [this](Cfg::SoundType type)
    {
        SounndPlayEvent::SendEventMessage(type, 128, false, nullptr);
        return !TakeSounds().empty();
    };
    battle->EcoModeEnable = true;
    EXPECT_FALSE(played(Cfg::SoundType::EnemyHit));
    EXPECT_FALSE(played(Cfg::SoundType::EnemyDeath));
    EXPECT_TRUE(played(Cfg::SoundType::CommonTouch));
    // EnemyHit was refused a moment ago and plays now, so the flag is read when the event arrives
    // rather than once when BattleMgr is created.
    battle->EcoModeEnable = false;
    EXPECT_TRUE(played(Cfg::SoundType::EnemyHit));
}

// The result has three forms to keep apart: nullopt for an open server, an empty text for the None
// state, and a language text for the rest. A missing reply counts as a failure of its own and gets
// text 20103.
TEST(GameMgrLoginTest, EveryServerStateButOpeningAsksThePlayerToTryAgain)
{
    ProtoBuf::S2CServerState opening, notOpen, notOpenGarbage, oldVersion, none;
    opening.set_state(ProtoBuf::ServerState_Opening);
    notOpen.set_state(ProtoBuf::ServerState_NotOpen);
    // The parameter is the opening time as text. "0" reads as a number and "soon" does not, yet
    // both must end in text 20104, so an unreadable time costs the player only the time and not
    // the message.
    notOpen.add_params("0");
    notOpenGarbage.set_state(ProtoBuf::ServerState_NotOpen);
    notOpenGarbage.add_params("soon");
    oldVersion.set_state(ProtoBuf::ServerState_OldVersion);
    none.set_state(ProtoBuf::ServerState_None);
    // A fixed offset keeps any formatted time independent of the machine's time zone.
    TimeHelper::SetDeviceUtcOffset(0);
    EXPECT_EQ(FsmLogin::ServerStateTips(nullptr), L10nHelper::GetLanguage(20103));
    EXPECT_EQ(FsmLogin::ServerStateTips(&opening), std::nullopt);
    EXPECT_EQ(FsmLogin::ServerStateTips(&oldVersion), L10nHelper::GetLanguage(20105));
    EXPECT_EQ(FsmLogin::ServerStateTips(&none), "");
    // The opening time fills the text's "{0}"; the stand-in text has no placeholder, so only the text.
    EXPECT_EQ(FsmLogin::ServerStateTips(&notOpen), L10nHelper::GetLanguage(20104));
    EXPECT_EQ(FsmLogin::ServerStateTips(&notOpenGarbage), L10nHelper::GetLanguage(20104));
    // The offset is static state and a plain TEST has no fixture to restore it, so it is cleared
    // by hand before other tests in the process run. The EXPECT checks above do not return early,
    // so this line is reached even when one fails.
    TimeHelper::SetDeviceUtcOffset(std::nullopt);
}

class GameFlowTest : public StartupFixture
{
protected:
    // Done in the constructor, which gtest runs before SetUp.
    GameFlowTest() { InstallGame(); }

    // Gives null until GameMgr exists, so the wait loops can ask for the state from the very first
    // step.
    Platform::StateMachine* Machine() const
    {
        return GameMgr::Instance() ? GameMgr::Instance()->Machine() : nullptr;
    }
    // Nodes are known by their qualified type name: "FsmMainPage" is compared as
    // "Ostrand.Game.FsmMainPage". Without a machine the answer is false.
    bool InState(const char* name) const
    {
        return Machine() && Machine()->CurrentNode() == std::string("Ostrand.Game.") + name;
    }
    // Dereferences the current stack unchecked, so call it only once a stack exists. In the
    // developer mode wait InState stands first, and && keeps this from running too early.
    Platform::WindowStack& Windows() const { return *Platform::WindowStack::Current(); }
};

TEST_F(GameFlowTest, ANewPlayerGoesFromTheLoadingScreenToTheRunningMainPage)
{
    // The server has to be up before the first scene is made, because its address goes into the
    // settings that scene is built from.
    ServerProcess server(m_Dir / "server");
    ASSERT_NE(server.Port(), 0);
    m_Settings.GameServer = server.Url();
    Boot::MakeFirstScene(m_Settings);
    // Both conditions are needed: the state name alone does not show that milestone 100000 was
    // sent. The empty() check must stay in front of back(), which is undefined on an empty vector.
    ASSERT_TRUE(StepUntil(
        [&] {
            return InState("FsmMainPage") && !Milestones::Sent().empty() &&
                   Milestones::Sent().back() == 100000;
        }))
        << (Machine() ? Machine()->CurrentNode() : "no machine");

    // A new account sees the opening show (4000 started, 4001 ended) before the main start.
    EXPECT_EQ(Milestones::Sent(),
              (std::vector<int>{1000, 1010, 1011, 2000, 3000, 3001, 6000, 6001, 4000, 4001, 100000}));
    ASSERT_NE(DataMgr::Instance()->Data(), nullptr);
    EXPECT_GT(DataMgr::Instance()->Data()->UId, 0);
    EXPECT_FALSE(Windows().HasWindow<UI::UILoading>());
    EXPECT_TRUE(Windows().HasWindow<UI::UITips>());
    EXPECT_FALSE(Windows().HasWindow<UI::UIOpenShow>()) << "the default data shows no opening show";
    std::vector<std::string> open;
    // The names are gathered once so that the loop below can report each missing window by name
    // instead of stopping at the first.
    for (const auto* window : Windows().Windows())
    {
        open.push_back(window->WindowName());
    }
    for (const char* name : {"Ostrand.UI.UIResBar", "Ostrand.UI.UIFloat", "Ostrand.UI.UIMain",
                             "Ostrand.UI.UIMainCombine", "Ostrand.UI.UIMainTab"})
    {
        EXPECT_NE(std::find(open.begin(), open.end(), name), open.end()) << name;
    }
    // The main screen shows the player's head, fight power and first task.
    const UI::UIMain* main = Windows().GetWindow<UI::UIMain>();
    ASSERT_NE(main, nullptr);
    EXPECT_NE(main->Comps.mPlayerHeadCompsItemPlayerHead.mImgHead->GetSprite(), nullptr);
    EXPECT_FALSE(main->Comps.mTmpPower->GetText().empty());
    // The text must be neither empty nor "0", so a label that was filled in before any fight power
    // was known would fail.
    EXPECT_NE(main->Comps.mTmpPower->GetText(), "0");
    // The expected title is built from the same language entry with 1 in its placeholder, so the
    // check follows the text table and still pins the task number.
    EXPECT_EQ(main->Comps.mTmpAssignmentTitle->GetText(),
              Platform::Format::Composite(L10nHelper::GetLanguage(411001), 1));
    EXPECT_FALSE(main->Comps.mTmpAssignmentContent->GetText().empty());
    // Non-empty is not enough here, since NoTaskText is also a text the label can show.
    EXPECT_NE(main->Comps.mTmpAssignmentContent->GetText(), UI::UIMain::NoTaskText);
    EXPECT_FALSE(main->Comps.mTmpAssignmentRewardNum->GetText().empty());
    EXPECT_NE(main->Comps.mItemAssignmentCircleCompsItemAssignmentCircle.mImgIcon->GetSprite(), nullptr);
    EXPECT_EQ(Platform::GameObject::Find("PatchWindow"), nullptr) << "the hot-update window is gone";
    ASSERT_NE(Battle::BattleMgr::Instance(), nullptr);
    // Exactly one entry: a second one would mean the start of the main page had entered the stage
    // again.
    EXPECT_EQ(Battle::BattleMgr::Instance()->MainStageEntries(), 1);
    // The first guide is a main guide: it runs, or waits for the tab bar on top, before any pop-up;
    // the guides run as far as the common table lets them.
    EXPECT_EQ(GuideMgr::Instance()->MainGuides, std::vector<int>{1});
    EXPECT_TRUE(GuideMgr::Instance()->WeakGuides.empty());
    // The expectation is read from the common table, so the test holds whether that table turns
    // guides on or off.
    EXPECT_EQ(GuideMgr::Instance()->IsRunning(), Cfg::Global::TbCommon::Instance()->Data().GuideEnable);
    EXPECT_TRUE(WindowPopupMgr::Instance()->windowQueue.empty())
        << "a new player's run starts with no pop-up";
    const auto music = m_Mixer.Sounds("Bgm");
    ASSERT_EQ(music.size(), 1u) << "the sound module has its groups once the mixer has loaded";
    const auto* row = Cfg::Global::TbSound::Instance()->GetOrDefault(Cfg::SoundType::BGMMain);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(music[0].Path, row->Path);
    // The page music is asked for with 256 and looping, unlike the 128 and no loop of a button
    // sound.
    EXPECT_EQ(music[0].Priority, 256);
    EXPECT_TRUE(music[0].Loop);
    EXPECT_FALSE(m_Log.Contains(LogType::Error, "Master.mixer"));
    // The loading phase cached the first battle's templates from the build's package and filled the
    // damage pool.
    const auto* assets = AssetMgr::Instance();
    ASSERT_NE(assets, nullptr);
    const std::vector<std::string> battle = AssetMgr::InitBattlePaths();
    // Without this check an empty path list would let the loop below pass while testing nothing.
    EXPECT_FALSE(battle.empty());
    for (const std::string& path : battle)
    {
        EXPECT_TRUE(assets->IsCached(path)) << path;
    }
    ASSERT_NE(assets->FindPool(AssetMgr::DamagePath), nullptr);
    // All 20 objects are idle, so the pool was filled ahead of use and none is lent out yet.
    EXPECT_EQ(assets->FindPool(AssetMgr::DamagePath)->CountInactive(), 20u);

    // The flow runs once.
    GameMgr::Instance()->Run({}, true);
    EXPECT_TRUE(m_Log.Contains(LogType::Warning, "补丁更新已经正在进行中!"));
    EXPECT_TRUE(InState("FsmMainPage"));
    EXPECT_FALSE(GameMgr::Instance()->IsDevMode());
}

TEST_F(GameFlowTest, DeveloperModeOpensItsPanelOverTheBattleWithoutLogin)
{
    // Set before the first scene is made from the settings. No server is started for this test, so
    // a flow that needed a login could not reach its end.
    m_Settings.IsDevMode = true;
    Boot::MakeFirstScene(m_Settings);
    ASSERT_TRUE(StepUntil([&] { return InState("FsmDevMode") && Windows().HasWindow<UI::UIDevMode>(); }));
    Step();
    EXPECT_TRUE(m_Log.Contains(LogType::Warning, "This is Dev Mode!"));
    EXPECT_FALSE(Windows().HasWindow<UI::UILoading>());
    EXPECT_NE(Battle::BattleMgr::Instance(), nullptr);
    // No player data and no queued request together show that the login was passed over and not
    // merely left unanswered.
    EXPECT_EQ(DataMgr::Instance()->Data(), nullptr);
    EXPECT_EQ(NetMgr::Instance()->QueuedCount(), 0u);
    // The first four milestones are the same as a new player's. That list goes on with 3000, which
    // must not appear here.
    EXPECT_EQ(Milestones::Sent(), (std::vector<int>{1000, 1010, 1011, 2000}));
}

}  // namespace
}  // namespace Ostrand::Game::Testing
