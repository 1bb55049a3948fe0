// The main screen's header over a fixture record: the task panel by kind of task, claims and their
// flights, going to where a task is done, the cut screen's clips, sound ducking under a full-screen
// window, the power-saving idle count, the dungeon entries, head and fight power.
#include "WindowFixture.h"

#include "config/battle/CfgLeader.h"
#include "config/global/CfgCommon.h"
#include "config/global/CfgProps.h"
#include "config/output/CfgAssignment.h"
#include "core/data/DataMgrCore.h"
#include "core/events/BattleEvents.h"
#include "core/events/GuideTaskEvents.h"
#include "core/events/PropsEvents.h"
#include "core/events/StatsEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/util/BigIntegerFormatter.h"
#include "liveops/DataMgrAssignment.h"
#include "platform/EventBus.h"
#include "platform/audio/AudioMixer.h"
#include "platform/render/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/DataMgrStats.h"
#include "ui/events/UIAssignmentBoom.h"
#include "ui/hero/UIEquipmentEnhance.h"
#include "ui/hero/UIPet.h"
#include "ui/shell/UIMain.h"
#include "ui/shell/UIMainTab.h"
#include "ui/shell/UIMenu.h"
#include "ui/shell/UIPowerModel.h"

#include <functional>
#include <string>
#include <vector>

namespace Ostrand::UI::Testing
{

namespace
{

using Cfg::TaskActionType;
using CutType = Game::UIMainCutAnimEvent::CutAnimType;

class MainScreenHeaderTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        listeners.Add<Game::FloatItemEvent>([this](Game::FloatItemEvent& e) { flights.push_back(e); });
        listeners.Add<Game::SounndPlayEvent>([this](Game::SounndPlayEvent& e) { sounds.push_back(e.SoundType); });
        listeners.Add<Game::OpenMainTabUIEvent>([this](Game::OpenMainTabUIEvent& e)
                                                { tabs.push_back({e.Index, e.SubIndex}); });
        listeners.Add<Game::UIMainCutAnimEvent>(
            [this](Game::UIMainCutAnimEvent& e)
            {
                if (!e.BeginOrEnd)
                {
                    cutEnds.push_back(e.Type);
                }
            });
    }
    void TearDown() override
    {
        listeners.RemoveAll();
        WindowTest::TearDown();
    }

    Game::AssignmentData& Chain()
    {
        if (!Record().AssignmentData)
        {
            Record().AssignmentData.emplace();
        }
        return *Record().AssignmentData;
    }
    Game::DataMgrAssignment& Assignments() { return *dynamic_cast<Game::DataMgrAssignment*>(m_Data); }
    // A chain row, changed in place for a test of its own (the tables load again for every test).
    static Cfg::Output::CfgAssignment& Row(int id)
    {
        return const_cast<Cfg::Output::CfgAssignment&>(Cfg::Output::TbAssignment::Instance()->Get(id));
    }

    UIMain* OpenMain()
    {
        UIMain* main = Open<UIMain>();
        EXPECT_NE(main, nullptr);
        return main;
    }
    ItemAssignmentCircleComps& Circle(UIMain& main) { return main.Comps.mItemAssignmentCircleCompsItemAssignmentCircle; }
    float Fill(UIMain& main) { return Circle(main).mImgGreen->FillAmount(); }
    bool CompleteShown(UIMain& main) { return Circle(main).mTransComplete->GetGameObject().ActiveSelf(); }
    // A tap on the task button, then the frame its click is reported in.
    void TapTask(UIMain& main)
    {
        Tap(main.Comps.mBtnAssignment->GetGameObject());
        Frame();
    }

    Platform::ListenerGroup listeners;
    std::vector<Game::FloatItemEvent> flights;
    std::vector<Cfg::SoundType> sounds;
    std::vector<std::pair<int, int>> tabs;
    std::vector<CutType> cutEnds;
};

// Each kind of task of the default chain: its content, its progress text, the circle's fill and
// icon; a complete task shows its title, the complete mark and no icon.
TEST_F(MainScreenHeaderTest, TheTaskPanelShowsEachKindOfTaskOfTheChain)
{
    struct Case
    {
        int id;
        std::function<void()> progress;
        const char* content;
        const char* progressText;
        float fill;
        const char* icon;  // empty: hidden
    };
    const auto count = [this](TaskActionType type, int type2, int num)
    { return [=, this] { Assignments().AddAssignment(type, type2, num); }; };
    const Case cases[] = {
        {1, [this] { Record().MainStageId = 2; }, "Clear Normal 1-2", "", 0,
         "Assets/Res/Textures/Icon/Task/Adverture.png"},
        {2, count(TaskActionType::Enemy, 0, 5), "Defeat enemies", "5/20", 0.25f,
         "Assets/Res/Textures/Icon/Task/Enemy.png"},
        {3, count(TaskActionType::CombineEquipment, 0, 1), "Weapon", "1/3", 1 / 3.0f,
         "Assets/Res/Textures/Icon/Task/CombineEquipmentWeapon.png"},
        {8, [this] { Record().Equipments[Cfg::EquipmentType::Shield] = 2; }, "Shield", "2/3",
         2 / 3.0f, "Assets/Res/Textures/Icon/Task/EquipmentLevelShield.png"},
        {11, {}, "Skill", "0/1", 0, "Assets/Res/Textures/Icon/Task/ShopGetSkill.png"},
        {14, [this] { Record().MaxGemStageId = 1; }, "Gem Dungeon 1", "", 0,
         "Assets/Res/Textures/Icon/Task/DungeonGem.png"},
        {17, count(TaskActionType::MineTile, 0, 25), "Dig tiles", "20/20", 1, ""},
        {18, {}, "Finish researches", "0/1", 0, "Assets/Res/Textures/Icon/Task/ReSearch.png"},
        {19, [this] { Record().MainStageId = 21; }, "Clear Normal 2-10", "", 1, ""},
    };
    UIMain* main = OpenMain();
    ASSERT_NE(main, nullptr);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        Chain().Id = c.id;
        if (c.progress)
        {
            c.progress();
        }
        Game::AssignmentChange::SendEventMessage();
        Seconds(0.3);
        const bool complete = c.fill >= 1;
        EXPECT_EQ(main->Comps.mTmpAssignmentTitle->GetText(), complete ? "Task complete" : "Task " + std::to_string(c.id));
        EXPECT_EQ(main->Comps.mTmpAssignmentContent->GetText(), c.content);
        EXPECT_EQ(main->Comps.mTmpAssignmentProgress->GetText(), c.progressText);
        EXPECT_NEAR(Fill(*main), c.fill, 1e-5);
        EXPECT_EQ(CompleteShown(*main), complete);
        Platform::Image& icon = *Circle(*main).mImgIcon;
        EXPECT_EQ(icon.GetGameObject().ActiveSelf(), *c.icon != 0);
        if (*c.icon != 0)
        {
            ASSERT_NE(icon.GetSprite(), nullptr);
            EXPECT_EQ(icon.GetSprite()->Path, c.icon);
        }
        EXPECT_EQ(main->Comps.mTmpAssignmentRewardNum->GetText(), Row(c.id).Reward.Num.ToString());
        EXPECT_EQ(main->Comps.mTransAssignmentReceive->LocalScale().x, 0);
        EXPECT_FALSE(main->Comps.mRedPointCompsAssignmentRed.mGameObject->ActiveSelf());
        // A full circle breathes; any other stands still at its size.
        EXPECT_EQ(Platform::TweenEngine::Current().IsTweening(Platform::TweenId(&Circle(*main))), complete);
    }
    // Back to a task in progress: the breathing stops and the cell is its own size again.
    Chain().Id = 18;
    Game::AssignmentChange::SendEventMessage();
    Seconds(0.3);
    EXPECT_FALSE(CompleteShown(*main));
    EXPECT_EQ(Circle(*main).mGameObject->GetTransform().LocalScale().x, 1);
}

// The fill runs 0.2 s towards the new progress and says when it is done; the row is kept.
TEST_F(MainScreenHeaderTest, TheCircleFillsOverItsTweenAndAnnouncesTheEnd)
{
    Chain().Id = 2;
    UIMain* main = OpenMain();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(Fill(*main), 0);
    int ends = 0;
    listeners.Add<Game::AssignmentAnimComplete>([&](Game::AssignmentAnimComplete&) { ++ends; });
    const Platform::Tween* tween = nullptr;
    for (int kills : {10, 10})
    {
        Assignments().AddAssignment(TaskActionType::Enemy, 0, kills);
        Game::AssignmentChange::SendEventMessage();
        Frames(3);
        EXPECT_TRUE(Circle(*main).IsFilling());
        if (tween != nullptr)
        {
            EXPECT_EQ(Circle(*main).BarTween.get(), tween) << "the fill tween is made once";
        }
        tween = Circle(*main).BarTween.get();
        Seconds(0.25);
        EXPECT_FALSE(Circle(*main).IsFilling());
    }
    EXPECT_FLOAT_EQ(Fill(*main), 1);
    EXPECT_TRUE(CompleteShown(*main));
    // Each end refreshes the panel, which finds the fill already there.
    EXPECT_EQ(ends, 2);
}

// A claim grants the reward, plays its sound and flies icons from the reward image: gems and gold
// a handful by amount, other props one a piece.
TEST_F(MainScreenHeaderTest, AClaimGrantsTheRewardAndFliesItsIcons)
{
    struct Case
    {
        int propsId;
        int amount;
        int icons;
    };
    const Cfg::Global::CfgProps* gem = nullptr;
    const Cfg::Global::CfgProps* shard = nullptr;
    for (const Cfg::Global::CfgProps* row : Cfg::Global::TbProps::Instance()->DataList())
    {
        if (gem == nullptr && row->Type == Cfg::PropsType::Gem)
            gem = row;
        if (shard == nullptr && row->Type == Cfg::PropsType::Pet && row->Index > 0)
            shard = row;
    }
    ASSERT_NE(gem, nullptr);
    ASSERT_NE(shard, nullptr);
    const Case cases[] = {{gem->Id, 20, 12}, {gem->Id, 21, 20}, {shard->Id, 5, 5}};
    Record().MainStageId = 50;
    UIMain* main = OpenMain();
    ASSERT_NE(main, nullptr);
    int id = 1;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.amount);
        Chain().Id = id;
        Record().MainStageId = 50;
        Row(id).TaskActionType = TaskActionType::Adverture;
        Row(id).NumRequire = 1;
        Row(id).Reward.DropsId = c.propsId;
        Row(id).Reward.Num = Platform::BigInteger(c.amount);
        Game::AssignmentChange::SendEventMessage();
        Seconds(0.3);
        const Platform::BigInteger before = m_Data->GetPropsNum(c.propsId);
        flights.clear();
        sounds.clear();
        TapTask(*main);
        EXPECT_EQ(Chain().Id, id + 1);
        ASSERT_EQ(flights.size(), 1u);
        const auto* props = Cfg::Global::TbProps::Instance()->GetOrDefault(c.propsId);
        EXPECT_EQ(flights[0].Type, props->Type);
        EXPECT_EQ(flights[0].Index, props->Type == Cfg::PropsType::Gem ? 0 : props->Index);
        EXPECT_EQ(flights[0].ImgCount, c.icons);
        EXPECT_EQ(flights[0].DropNum, Platform::BigInteger(c.amount));
        EXPECT_FALSE(flights[0].TopShow);
        EXPECT_EQ(sounds, std::vector<Cfg::SoundType>{Cfg::SoundType::CommonGetReward});
        EXPECT_EQ(m_Data->GetPropsNum(c.propsId), before + Platform::BigInteger(c.amount));
        ++id;
    }
}

// While the circle fills towards a complete task, a tap is ignored; once full, it claims.
TEST_F(MainScreenHeaderTest, ASecondClaimDuringTheFillIsIgnored)
{
    // Three weapons combined, and the weapon at level 3: the next task is complete as it shows.
    Chain().Id = 3;
    Assignments().AddAssignment(TaskActionType::CombineEquipment, 0, 3);
    Record().Equipments[Cfg::EquipmentType::Weapon] = 3;
    UIMain* main = OpenMain();
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(CompleteShown(*main));
    TapTask(*main);
    ASSERT_EQ(Chain().Id, 4);
    ASSERT_TRUE(Circle(*main).IsFilling());
    EXPECT_FALSE(CompleteShown(*main));
    TapTask(*main);
    EXPECT_EQ(Chain().Id, 4);
    EXPECT_EQ(flights.size(), 1u);
    Seconds(0.25);
    ASSERT_TRUE(CompleteShown(*main));
    TapTask(*main);
    EXPECT_EQ(Chain().Id, 5);
    EXPECT_EQ(flights.size(), 2u);
}

// No current task: an empty title, "暂无任务", nothing claimable.
TEST_F(MainScreenHeaderTest, WithoutACurrentTaskThePanelSaysSoAndATapDoesNothing)
{
    Chain().Id = 999;
    UIMain* main = OpenMain();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->Comps.mTmpAssignmentTitle->GetText(), "");
    EXPECT_EQ(main->Comps.mTmpAssignmentContent->GetText(), "暂无任务");
    EXPECT_EQ(main->Comps.mTransAssignmentReceive->LocalScale().x, 0);
    const Platform::BigInteger gems = m_Data->GetPropsNum(Cfg::PropsType::Gem, 0);
    TapTask(*main);
    EXPECT_EQ(Chain().Id, 999);
    EXPECT_TRUE(flights.empty());
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(m_Data->GetPropsNum(Cfg::PropsType::Gem, 0), gems);
}

// A task in progress goes where it is done: the tab it names, the enhance window, or nowhere.
TEST_F(MainScreenHeaderTest, AnUnfinishedTaskGoesWhereItIsDone)
{
    struct Case
    {
        int id;
        std::vector<std::pair<int, int>> tabs;
        bool enhance;
    };
    Row(12).TaskActionType = TaskActionType::EquipmentEnhance;
    Row(12).NumRequire = 5;
    const Case cases[] = {
        {1, {}, false},                                  // the battle: nothing unless the dungeons list is open
        {11, {{UIMainTab::Tab_Shop, 10}}, false},        // summon a skill: the shop
        {15, {{UIMainTab::Tab_Stage, -1}}, false},       // the coin dungeon
        {17, {{UIMainTab::Tab_Mine, -1}}, false},        // dig tiles: the mine
        {18, {{UIMainTab::Tab_Mine, -1}}, false},        // research: the mine
        {12, {}, true},
    };
    UIMain* main = OpenMain();
    ASSERT_NE(main, nullptr);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        Chain().Id = c.id;
        Game::AssignmentChange::SendEventMessage();
        Seconds(0.3);
        tabs.clear();
        TapTask(*main);
        Frames(2);
        EXPECT_EQ(tabs, c.tabs);
        EXPECT_EQ(Stack().HasWindow<UIEquipmentEnhance>(), c.enhance);
        EXPECT_EQ(Chain().Id, c.id);
    }
}

// A full-screen window over the screen lowers the battle and the music to their configured
// volumes; the interface's group is left alone. Closing it restores them.
TEST_F(MainScreenHeaderTest, AFullScreenWindowOverTheScreenDucksTheBattleAndTheMusic)
{
    Platform::AudioMixer mixer;
    mixer.Initialize("", {{"Bgm", 1}, {"UI", 1}, {"BattleNormal", 1}, {"BattleStress", 1}});
    mixer.SetVolume("UI", 0.7f);
    auto& common = const_cast<Cfg::Global::CfgCommon&>(Cfg::Global::TbCommon::Instance()->Data());
    common.LowBattleNormalVolume = 0.1f;
    common.LowBattleStressVolume = 0.2f;
    common.LowBgmVolume = 0.4f;
    ASSERT_NE(OpenMain(), nullptr);
    const auto volumes = [&]
    {
        return std::vector<float>{mixer.Volume("BattleNormal"), mixer.Volume("BattleStress"), mixer.Volume("Bgm"),
                                  mixer.Volume("UI")};
    };
    EXPECT_EQ(volumes(), (std::vector<float>{1, 1, 1, 0.7f}));
    ASSERT_NE(Open<UIPet>(), nullptr);
    EXPECT_EQ(volumes(), (std::vector<float>{0.1f, 0.2f, 0.4f, 0.7f}));
    Stack().CloseWindow(Platform::TypeName<UIPet>());
    Frames(2);
    EXPECT_EQ(volumes(), (std::vector<float>{1, 1, 1, 0.7f}));
}

// With power saving on, the untouched time counts up to the configured limit; the power-saving
// screen opens there only while the tab bar is on top. A touch, a main guide or power saving off
// keeps the count at 0.
TEST_F(MainScreenHeaderTest, PowerSavingOpensAfterTheIdleTimeOnlyWithTheTabBarOnTop)
{
    const float limit = static_cast<float>(Cfg::Global::TbCommon::Instance()->Data().PowerIdleTime);
    ASSERT_GT(limit, 2);
    Record().SettingData->Power = 1;
    ASSERT_NE(Open<UIMainTab>(), nullptr);
    UIMain* main = OpenMain();
    ASSERT_NE(main, nullptr);
    constexpr double Step = 0.25;
    Seconds(limit - 1, Step);
    EXPECT_NEAR(main->_idlePowerTime, limit - 1, 0.3);
    EXPECT_FALSE(Stack().HasWindow<UIPowerModel>());

    // A finger on the screen starts the count again.
    Platform::Input::TouchBegan(0, {5, 5});
    Frame();
    EXPECT_EQ(main->_idlePowerTime, 0);
    Platform::Input::TouchEnded(0, {5, 5});
    Frame();

    // At the limit with the menu on top: nothing opens and the count starts again.
    ASSERT_NE(Open<UIMenu>(), nullptr);
    Seconds(limit + 1, Step);
    EXPECT_FALSE(Stack().HasWindow<UIPowerModel>());
    EXPECT_LT(main->_idlePowerTime, 2);
    Stack().CloseWindow(Platform::TypeName<UIMenu>());
    Frame();

    Seconds(limit - 3, Step);
    EXPECT_FALSE(Stack().HasWindow<UIPowerModel>());
    Seconds(3, Step);
    EXPECT_TRUE(Stack().HasWindow<UIPowerModel>());
    Frame();
    EXPECT_EQ(main->_idlePowerTime, 0) << "the open power-saving screen holds the count at 0";

    Stack().CloseWindow(Platform::TypeName<UIPowerModel>());
    Seconds(1, Step);
    EXPECT_NEAR(main->_idlePowerTime, 1, 0.3) << "with the power-saving screen closed the count runs again";
    Record().SettingData->Power = 0;
    Seconds(limit + 1, Step);
    EXPECT_EQ(main->_idlePowerTime, 0);
    EXPECT_FALSE(Stack().HasWindow<UIPowerModel>());
}

// A cut hides the cut screen's second child and sets "Type"; its clip ends it after 0.5 s (the end
// event, then the waiting side's OnOver) and puts "Type" back to -1 later. A begin that comes while
// a cut still runs answers the first one at once.
TEST_F(MainScreenHeaderTest, ACutEndsThroughItsClipEventsAndAnswersWhoeverWaits)
{
    UIMain* main = OpenMain();
    ASSERT_NE(main, nullptr);
    Platform::Animator& animator = *main->Comps.mAnimtCutScreen;
    ASSERT_GE(animator.GetTransform().ChildCount(), 2u);
    Platform::GameObject& second = animator.GetTransform().GetChild(1).GetGameObject();
    int overs = 0;
    Game::UIMainCutAnimEvent::SendEventMessage(CutType::FadeHide, true, [&] { ++overs; }, std::vector<std::any>{});
    EXPECT_FALSE(second.ActiveSelf());
    EXPECT_EQ(animator.GetInteger("Type"), 1);
    Seconds(0.4);
    EXPECT_EQ(overs, 0);
    EXPECT_TRUE(cutEnds.empty());
    Seconds(0.15);
    EXPECT_EQ(overs, 1);
    EXPECT_EQ(cutEnds, std::vector<CutType>{CutType::FadeHide});
    EXPECT_EQ(animator.GetInteger("Type"), 1);
    Seconds(0.5);
    EXPECT_EQ(animator.GetInteger("Type"), -1);
    Seconds(1);
    EXPECT_EQ(overs, 1);

    // An end sent by someone else changes nothing here.
    Game::UIMainCutAnimEvent::SendEventMessage(CutType::FadeShow, false, [&] { ++overs; }, std::vector<std::any>{});
    EXPECT_EQ(animator.GetInteger("Type"), -1);

    int firstOvers = 0;
    int secondOvers = 0;
    cutEnds.clear();
    Game::UIMainCutAnimEvent::SendEventMessage(CutType::FadeHide, true, [&] { ++firstOvers; },
                                               std::vector<std::any>{});
    Seconds(0.2);
    Game::UIMainCutAnimEvent::SendEventMessage(CutType::FadeShow, true, [&] { ++secondOvers; },
                                               std::vector<std::any>{});
    EXPECT_EQ(firstOvers, 1);
    EXPECT_EQ(animator.GetInteger("Type"), 0);
    Seconds(0.45);
    EXPECT_EQ(secondOvers, 0);
    Seconds(0.1);
    EXPECT_EQ(secondOvers, 1);
    EXPECT_EQ(cutEnds, (std::vector<CutType>{CutType::FadeHide, CutType::FadeShow}));
    EXPECT_EQ(overs, 1);
}

// The boss cut plays its sound when the screen shows and loads the leader's and the boss's
// skeletons, the boss facing the leader.
TEST_F(MainScreenHeaderTest, TheBossCutShowsLeaderAndBossSkeletons)
{
    const auto& leaders = Cfg::Battle::TbLeader::Instance()->DataList();
    ASSERT_FALSE(leaders.empty());
    const int leaderStyle = leaders.front()->UnitStyleId;
    const int bossStyle = leaders.back()->UnitStyleId;
    UIMain* main = OpenMain();
    ASSERT_NE(main, nullptr);
    int overs = 0;
    Game::UIMainCutAnimEvent::SendEventMessage(CutType::ChallengeBoss, true, [&] { ++overs; },
                                               std::vector<std::any>{leaderStyle, bossStyle});
    EXPECT_EQ(sounds, std::vector<Cfg::SoundType>{Cfg::SoundType::MainMatch});
    EXPECT_EQ(main->Comps.mAnimtCutScreen->GetInteger("Type"), 2);
    ASSERT_TRUE(FramesUntil([&] { return main->Comps.mSpineLeader->SkeletonDataAsset() &&
                                         main->Comps.mSpineBoss->SkeletonDataAsset(); }));
    EXPECT_GT(main->Comps.mSpineLeader->GetSkeleton().ScaleX, 0);
    EXPECT_LT(main->Comps.mSpineBoss->GetSkeleton().ScaleX, 0);
    Seconds(0.6);
    EXPECT_EQ(overs, 1);

    // Hidden under a full-screen window: the cut runs without its sound.
    ASSERT_NE(Open<UIPet>(), nullptr);
    sounds.clear();
    Game::UIMainCutAnimEvent::SendEventMessage(CutType::ChallengeBoss, true, [&] { ++overs; },
                                               std::vector<std::any>{leaderStyle, bossStyle});
    EXPECT_TRUE(sounds.empty());
    Seconds(0.6);
    EXPECT_EQ(overs, 2);
}

// Head and fight power show at open and follow their events; the dungeon events hide and show
// the side entries; the menu and the scene's middle open their windows.
TEST_F(MainScreenHeaderTest, HeadPowerEntriesAndTheHeaderButtons)
{
    UIMain* main = OpenMain();
    ASSERT_NE(main, nullptr);
    auto* stats = dynamic_cast<Game::DataMgrStats*>(m_Data);
    const std::string power = main->Comps.mTmpPower->GetText();
    EXPECT_FALSE(power.empty());
    EXPECT_EQ(power, Game::BigIntegerFormatter::AAFormat(stats->GetFightPower()));
    ASSERT_TRUE(FramesUntil([&] { return main->Comps.mPlayerHeadCompsItemPlayerHead.mImgHead->GetSprite() != nullptr; }));
    const int head = Record().PlayerDecoData ? Record().PlayerDecoData->UsingHeadId : 0;
    if (head > 0)
    {
        EXPECT_EQ(main->Comps.mPlayerHeadCompsItemPlayerHead.mImgHead->GetSprite()->Path,
                  Cfg::Global::TbProps::Instance()->Get(head).Icon);
    }
    main->Comps.mTmpPower->SetText("stale");
    Game::FightPowerChangeEvent::SendEventMessage(Platform::BigInteger(1), Platform::BigInteger(0));
    EXPECT_EQ(main->Comps.mTmpPower->GetText(), power);

    Platform::GameObject& entries = main->Comps.mTransEnters->GetGameObject();
    Battle::EnterDungeonEvent::SendEventMessage(Cfg::StageType::Gem, 1);
    EXPECT_FALSE(entries.ActiveSelf());
    Battle::QuitDungeonEvent::SendEventMessage();
    EXPECT_TRUE(entries.ActiveSelf());

    Tap(main->Comps.mBtnMenu->GetGameObject());
    EXPECT_TRUE(FramesUntil([&] { return Stack().HasWindow<UIMenu>(); }, 10));
    Stack().CloseWindow(Platform::TypeName<UIMenu>());
    Frames(2);
    Tap(main->Comps.mOBtnSceneMiddle->GetGameObject());
    EXPECT_TRUE(FramesUntil([&] { return Stack().HasWindow<UIAssignmentBoom>(); }, 10));
}

}  // namespace

}  // namespace Ostrand::UI::Testing
