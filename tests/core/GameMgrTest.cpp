// The game state machine: its states from the first to the main page, and the sounds asked by event.
#include <gtest/gtest.h>

#include "../support/ServerProcess.h"
#include "Protocols.pb.h"
#include "StartupFixture.h"
#include "config/TableBuilder.h"
#include "config/TableFileSource.h"
#include "config/TableMgr.h"
#include "config/global/CfgCommon.h"
#include "core/data/DataMgr.h"
#include "core/events/UIControlEvents.h"
#include "core/game/ButtongSoundPlayEvent.h"
#include "core/game/GameMgr.h"
#include "core/game/GameStates.h"
#include "core/game/standins/BattleStandins.h"
#include "core/game/standins/ServiceStandins.h"
#include "core/game/standins/SoundStandins.h"
#include "core/game/standins/UIWindowStandins.h"
#include "core/guide/GuideMgr.h"
#include "core/l10n/L10nHelper.h"
#include "core/popup/WindowPopupMgr.h"
#include "core/startup/FirstScene.h"
#include "core/util/TimeHelper.h"
#include "net/NetMgr.h"
#include "platform/GameObject.h"
#include "platform/ui/WindowStack.h"

namespace Ostrand::Game::Testing
{
namespace
{

using Platform::LogType;

// The event carries a text, and GameMgr turns it into a sound request that UniSoundHelper records;
// the test reads the requests back rather than hearing a sound.
TEST(GameMgrSoundTest, ButtonSoundsPlayByMemberNameOrNumberAndNothingElse)
{
    Platform::FakeClock clock;
    Platform::Engine engine{clock};
    engine.Singletons().CreateSingleton<GameMgr>(0);
    struct Case
    {
        const char* text;
        // No value means that the text must record no request at all.
        std::optional<Cfg::SoundType> played;
    };
    // A name must match in case and a number must fill the whole text: "102" asks for
    // CommonTouchDisable, while "101x" asks for nothing although it begins with digits. An
    // unusable text is dropped without an error.
    const Case cases[] = {
        {"CommonTouch", Cfg::SoundType::CommonTouch},
        {"102", Cfg::SoundType::CommonTouchDisable},
        {"1", Cfg::SoundType::BGMMain},
        {"commontouch", std::nullopt},
        {"NoSuchSound", std::nullopt},
        {"", std::nullopt},
        {"101x", std::nullopt},
        {"None", std::nullopt},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        // Requests pile up across sends, so without this the size of 1 expected below would fail
        // from the second case on.
        UniSoundHelper::Clear();
        ButtongSoundPlayEvent::SendEventMessage(c.text);
        if (c.played)
        {
            ASSERT_EQ(UniSoundHelper::Requests().size(), 1u);
            EXPECT_EQ(UniSoundHelper::Requests()[0].SoundType, *c.played);
            // The event holds no priority or loop flag, so 128 and no looping are what the
            // receiver fills in for a button.
            EXPECT_EQ(UniSoundHelper::Requests()[0].Priority, 128);
            EXPECT_FALSE(UniSoundHelper::Requests()[0].Loop);
        }
        else
        {
            EXPECT_TRUE(UniSoundHelper::Requests().empty());
        }
    }

    UniSoundHelper::Clear();
    // This event carries its own priority and loop flag; 300 and true differ from the button's 128
    // and false, so the checks show that they pass through unchanged.
    SounndPlayEvent::SendEventMessage(Cfg::SoundType::CommonClose, 300, true, nullptr);
    SoundStopEvent::SendEventMessage(Cfg::SoundType::CommonClose);
    ASSERT_EQ(UniSoundHelper::Requests().size(), 1u);
    EXPECT_EQ(UniSoundHelper::Requests()[0].Priority, 300);
    EXPECT_TRUE(UniSoundHelper::Requests()[0].Loop);

    engine.Singletons().DestroySingleton<GameMgr>();
    // The one request left from CommonClose must stay alone; a second would mean that the listener
    // outlived its owner.
    ButtongSoundPlayEvent::SendEventMessage("CommonTouch");
    EXPECT_EQ(UniSoundHelper::Requests().size(), 1u) << "a destroyed GameMgr hears nothing";
}

// GameMgr finds a sound's group in the sound table, so this test loads one with an ordinary group
// and two battle groups. EcoModeEnable on the battle then decides for the battle groups.
TEST(GameMgrSoundTest, BattleSoundsAreDroppedWhileTheBattleSavesPowerAndOtherSoundsPlay)
{
    Cfg::TableBuilder builder;
    builder.AddSource("global_tbsound", R"({"rows": [
        {"Type": "CommonTouch", "Group": "UI", "Volume": 1, "IsConstant": false, "Path": "Assets/Res/Sound/a.ogg"},
        {"Type": "EnemyHit", "Group": "BattleNormal", "Volume": 1, "IsConstant": false, "Path": "Assets/Res/Sound/b.ogg"},
        {"Type": "EnemyDeath", "Group": "BattleStress", "Volume": 1, "IsConstant": false, "Path": "Assets/Res/Sound/c.ogg"}
    ]})");
    ASSERT_TRUE(builder.Build(true)) << builder.ProblemText();
    auto source = std::make_shared<Cfg::MemoryTableFileSource>();
    Cfg::AddTableFiles(*source, builder.Files());

    Platform::FakeClock clock;
    Platform::Engine engine{clock};
    auto* tables =
        engine.Singletons().CreateSingleton<Cfg::TableMgr>(0, std::shared_ptr<Cfg::ITableFileSource>(source));
    // Loading is a routine that moves on with the engine's ticks. The loop grants at most 10 ticks
    // of 0.1 and stops as soon as the tables are there.
    engine.Routines().Start(tables->LoadAllTables());
    for (int i = 0; i < 10 && tables->GetTables() == nullptr; ++i)
    {
        engine.Tick(0.1);
    }
    ASSERT_NE(tables->GetTables(), nullptr);
    engine.Singletons().CreateSingleton<GameMgr>(0);
    auto* battle = engine.Singletons().CreateSingleton<Battle::BattleMgr>(0);

    // Clears first, so the answer speaks for this one sound and not for an earlier one.
    auto played = [](Cfg::SoundType type)
    {
        UniSoundHelper::Clear();
        SounndPlayEvent::SendEventMessage(type, 128, false, nullptr);
        return !UniSoundHelper::Requests().empty();
    };
    battle->EcoModeEnable = true;
    EXPECT_FALSE(played(Cfg::SoundType::EnemyHit));
    EXPECT_FALSE(played(Cfg::SoundType::EnemyDeath));
    EXPECT_TRUE(played(Cfg::SoundType::CommonTouch));
    battle->EcoModeEnable = false;
    // The sound refused above now plays, so the flag is read when a sound is asked for, not once
    // at creation.
    EXPECT_TRUE(played(Cfg::SoundType::EnemyHit));
}

// No value means no tip, which differs from the empty text given for None: that is still a tip,
// just without words. A null state has its own text.
TEST(GameMgrLoginTest, EveryServerStateButOpeningAsksThePlayerToTryAgain)
{
    ProtoBuf::S2CServerState opening, notOpen, notOpenGarbage, oldVersion, none;
    opening.set_state(ProtoBuf::ServerState_Opening);
    notOpen.set_state(ProtoBuf::ServerState_NotOpen);
    notOpen.add_params("0");
    notOpenGarbage.set_state(ProtoBuf::ServerState_NotOpen);
    // A parameter that is no number must still lead to the plain tip rather than to an error.
    notOpenGarbage.add_params("soon");
    oldVersion.set_state(ProtoBuf::ServerState_OldVersion);
    none.set_state(ProtoBuf::ServerState_None);
    // A fixed offset of 0 keeps the opening time independent of the machine's time zone. It is
    // static state, so the last line of the test takes it back for the tests that follow.
    TimeHelper::SetDeviceUtcOffset(0);
    EXPECT_EQ(FsmLogin::ServerStateTips(nullptr), L10nHelper::GetLanguage(20103));
    EXPECT_EQ(FsmLogin::ServerStateTips(&opening), std::nullopt);
    EXPECT_EQ(FsmLogin::ServerStateTips(&oldVersion), L10nHelper::GetLanguage(20105));
    EXPECT_EQ(FsmLogin::ServerStateTips(&none), "");
    // The opening time fills the text's "{0}"; the stand-in text has no placeholder, so only the text.
    EXPECT_EQ(FsmLogin::ServerStateTips(&notOpen), L10nHelper::GetLanguage(20104));
    EXPECT_EQ(FsmLogin::ServerStateTips(&notOpenGarbage), L10nHelper::GetLanguage(20104));
    TimeHelper::SetDeviceUtcOffset(std::nullopt);
}

class GameFlowTest : public StartupFixture
{
protected:
    Platform::StateMachine* Machine() const
    {
        // Null until GameMgr exists, so conditions polled during startup can ask without a crash.
        return GameMgr::Instance() ? GameMgr::Instance()->Machine() : nullptr;
    }
    bool InState(const char* name) const
    {
        // The machine names its nodes in full: "FsmMainPage" is compared with
        // "Ostrand.Game.FsmMainPage".
        return Machine() && Machine()->CurrentNode() == std::string("Ostrand.Game.") + name;
    }
    Platform::WindowStack& Windows() const { return *Platform::WindowStack::Current(); }
};

TEST_F(GameFlowTest, ANewPlayerGoesFromTheLoadingScreenToTheRunningMainPage)
{
    ServerProcess server(dir / "server");
    ASSERT_NE(server.Port(), 0);
    settings.GameServer = server.Url();
    UniSoundHelper::Clear();
    Boot::MakeFirstScene(settings);
    ASSERT_TRUE(StepUntil(
        [&] {
            return InState("FsmMainPage") && !Milestones::Sent().empty() &&
                   Milestones::Sent().back() == 100000;
        }))
        << (Machine() ? Machine()->CurrentNode() : "no machine");

    EXPECT_EQ(Milestones::Sent(), (std::vector<int>{1000, 1010, 1011, 2000, 3000, 3001, 6000, 6001, 100000}));
    ASSERT_NE(DataMgr::Instance()->Data(), nullptr);
    EXPECT_GT(DataMgr::Instance()->Data()->UId, 0);
    EXPECT_FALSE(Windows().HasWindow<UI::UILoading>());
    EXPECT_TRUE(Windows().HasWindow<UI::UITips>());
    EXPECT_FALSE(Windows().HasWindow<UI::UIOpenShow>()) << "the default data shows no opening show";
    std::vector<std::string> open;
    for (const auto* window : Windows().Windows())
    {
        open.push_back(window->WindowName());
    }
    for (const char* name : {"Ostrand.UI.UIResBar", "Ostrand.UI.UIFloat", "Ostrand.UI.UIMain",
                             "Ostrand.UI.UIMainCombine", "Ostrand.UI.UIMainTab"})
    {
        EXPECT_NE(std::find(open.begin(), open.end(), name), open.end()) << name;
    }
    EXPECT_EQ(Platform::GameObject::Find("PatchWindow"), nullptr) << "the hot-update window is gone";
    ASSERT_NE(Battle::BattleMgr::Instance(), nullptr);
    EXPECT_EQ(Battle::BattleMgr::Instance()->MainStageEntries(), 1);
    // The first guide waits in the main queue; the guides run as far as the common table lets them.
    EXPECT_EQ(GuideMgr::Instance()->MainGuides, std::vector<int>{1});
    // Compared with the table rather than a constant, so the check holds for either value of the
    // switch.
    EXPECT_EQ(GuideMgr::Instance()->IsRunning(), Cfg::Global::TbCommon::Instance()->Data().GuideEnable);
    EXPECT_TRUE(WindowPopupMgr::Instance()->windowQueue.empty())
        << "a new player's run starts with no pop-up";
    ASSERT_FALSE(UniSoundHelper::Requests().empty());
    EXPECT_EQ(UniSoundHelper::Requests().back().SoundType, Cfg::SoundType::BGMMain);
    EXPECT_EQ(UniSoundHelper::Requests().back().Priority, 256);
    EXPECT_TRUE(UniSoundHelper::Requests().back().Loop);

    // The flow runs once.
    GameMgr::Instance()->Run({}, true);
    EXPECT_TRUE(log.Contains(LogType::Warning, "补丁更新已经正在进行中!"));
    EXPECT_TRUE(InState("FsmMainPage"));
    // The refused second run was given true, yet developer mode stays off: a refused call changes
    // nothing here.
    EXPECT_FALSE(GameMgr::Instance()->IsDevMode());
}

TEST_F(GameFlowTest, DeveloperModeOpensItsPanelOverTheBattleWithoutLogin)
{
    // No server process is started here: developer mode must get to its panel without one.
    settings.IsDevMode = true;
    Boot::MakeFirstScene(settings);
    ASSERT_TRUE(StepUntil([&] { return InState("FsmDevMode") && Windows().HasWindow<UI::UIDevMode>(); }));
    Step();
    EXPECT_TRUE(log.Contains(LogType::Warning, "This is Dev Mode!"));
    EXPECT_FALSE(Windows().HasWindow<UI::UILoading>());
    EXPECT_NE(Battle::BattleMgr::Instance(), nullptr);
    EXPECT_EQ(DataMgr::Instance()->Data(), nullptr);
    EXPECT_EQ(NetMgr::Instance()->QueuedCount(), 0u);
    // The list ends where the normal flow goes on with 3000, since login is left out.
    EXPECT_EQ(Milestones::Sent(), (std::vector<int>{1000, 1010, 1011, 2000}));
}

}  // namespace
}  // namespace Ostrand::Game::Testing
