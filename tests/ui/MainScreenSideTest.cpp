// The main screen's side buttons over a fixture record past stage 20: which buttons each unlock
// shows, the speed-up and buff countdowns kept in the record (and frozen with the battle), the pass
// card and offline timers, the flying chest under other windows, and the ranking buttons.

#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "../sdk/MockSdk.h"
#include "WindowFixture.h"
#include "config/global/CfgCommon.h"
#include "config/global/CfgSystemUnLock.h"
#include "config/output/CfgAdConfig.h"
#include "core/events/BattleControlEvents.h"
#include "core/events/BattleEvents.h"
#include "core/events/GrowthEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "core/reddot/RedDotMgr.h"
#include "core/util/TimeHelper.h"
#include "liveops/DataMgrRanking.h"
#include "liveops/FamilyRef.h"
#include "platform/EventBus.h"
#include "platform/ui/Toggle.h"
#include "progression/DataMgrAd.h"
#include "sdk/SdkMgr.h"
#include "ui/shell/FlyChestTrigger.h"
#include "ui/shell/UICommAdTip.h"
#include "ui/shell/UIFlyChest.h"
#include "ui/shell/UIMain.h"
#include "ui/shell/UIMainTab.h"
#include "ui/shell/UniWindowHelper.h"
#include "ui/shop/UIOffline.h"
#include "ui/shop/UIPassCard.h"

namespace Ostrand::UI::Testing
{

namespace
{

using Cfg::SystemUnLockType;
using Game::TimeHelper;

// Keys into the record's SeeTimes and SeeTotals maps. The speed-up and chest ids also pick rows of
// TbAdConfig, so they have to agree with the tables the fixture loads.
constexpr int GoldBuffAdId = 4;
constexpr int SpeedAdId = 9;
constexpr int FlyChestAdId = 31;

// Fixture for the side buttons. A test first writes the record, or the unlock table through
// UnlockOnly, then opens the screen. It drives the screen with events, taps and simulated seconds,
// and reads the result from both the controls and the record.
class MainScreenSideTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // The ad SDK is a mock that has a video for each position and rewards it inside showVideo
        // itself, so a tap that asks for an ad needs no real playback. The lambda holds the
        // manager by reference, so the manager has to outlive the SDK it is given.
        m_Engine->Singletons().CreateSingleton<Game::SdkMgr>(
            0, std::any(Game::SdkMgr::SdkFactory(
                   [](Game::SdkMgr& owner)
                   {
                       auto sdk = std::make_unique<::testing::NiceMock<Game::Testing::MockSdk>>();
                       ON_CALL(*sdk, hasVideo).WillByDefault([](const std::string&) { return true; });
                       ON_CALL(*sdk, showVideo(::testing::_, ::testing::_))
                           .WillByDefault([&owner](const std::string&, const std::string& pos)
                                          { owner.RunAdRewarded(pos); });
                       return sdk;
                   })));
        listeners.Add<Game::ShowCommonTipsEvent>([this](Game::ShowCommonTipsEvent& e) { tips.push_back(e.Tips); });
        // Changes are collected in order rather than as a last state, so a test also catches a
        // change sent twice or one sent while the battle is paused.
        listeners.Add<Battle::BattleSpeedChangeEvent>(
            [this](Battle::BattleSpeedChangeEvent& e) { speedUps.push_back(e.IsSpeedUp); });
        Record().MaxMainStageId = 20;
        // The helpers and tests below dereference these optionals without looking. A fatal failure
        // here keeps the test body from running.
        ASSERT_TRUE(Record().AdData && Record().AdData->SeeTimes && Record().AdData->SeeTotals);
    }
    void TearDown() override
    {
        // The listeners write into members of this fixture, so they go before the base class tears
        // down, and events sent during that teardown no longer reach the vectors.
        listeners.RemoveAll();
        WindowTest::TearDown();
    }

    // Only the given features (and those open from the start) are unlocked from now on.
    void UnlockOnly(const std::set<SystemUnLockType>& open)
    {
        // The loaded table is edited in place: the first row becomes the one open row and the
        // others are locked. With SecretShop as the argument, that type leaves its own row, and
        // the first row ends up with its original types plus SecretShop.
        auto& rows = Cfg::Global::TbSystemUnLock::Instance()->DataList();
        auto& first = const_cast<Cfg::Global::CfgSystemUnLock&>(*rows.front());
        // Copied before the first edit. On a later call the first row already carries the types
        // opened by the previous call, so the original list has to come from here.
        if (baseUnlocks.empty())
        {
            baseUnlocks = first.SystemUnLockTypes;
        }
        for (const auto* row : rows)
        {
            auto& edited = const_cast<Cfg::Global::CfgSystemUnLock&>(*row);
            // An opened type may stand only in the first row, otherwise it would also hang on a
            // row that is locked just below. Types erased by an earlier call are not put back, so
            // unless they are opened again or belong to the base list, no row holds them and they
            // stay closed.
            std::erase_if(edited.SystemUnLockTypes, [&](SystemUnLockType t) { return open.contains(t); });
            if (&edited != &first)
            {
                edited.Condition = Cfg::SystemUnLockConditionType::Lock;
            }
        }
        first.SystemUnLockTypes = baseUnlocks;
        first.SystemUnLockTypes.insert(first.SystemUnLockTypes.end(), open.begin(), open.end());
        // The manager is built anew so that Init runs over the edited rows. m_Unlocks has to be
        // replaced too, since the old pointer refers to the destroyed manager. A screen that is
        // already open is not told here: the test sends the event that refreshes it.
        m_Engine->Singletons().DestroySingleton<Game::SystemUnLockMgr>();
        m_Unlocks = m_Engine->Singletons().CreateSingleton<Game::SystemUnLockMgr>();
        m_Unlocks->Init();
    }

    // A gtest ASSERT cannot be used in a function that returns a value, so a failed open is only
    // recorded here and each caller asserts on the pointer before using it.
    UIMain* OpenScreen()
    {
        UIMain* main = Open<UIMain>();
        EXPECT_NE(main, nullptr);
        return main;
    }
    static bool Shown(const Platform::Component* control) { return control->GetGameObject().ActiveSelf(); }
    static Platform::GameObject& Child(const Platform::Component& control, const std::string& path)
    {
        Platform::Transform* found = control.GetTransform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found->GetGameObject();
    }
    static Platform::Text& SpeedLabel(UIMain& main)
    {
        return *main.Comps.mBtnBattleAccelerate->GetGameObject().GetComponentInChildren<Platform::Text>(true);
    }
    static Platform::TweenAnimation& Blink(const Platform::Toggle& toggle)
    {
        return *toggle.GetGameObject().GetComponentInChildren<Platform::TweenAnimation>(true);
    }
    // Seconds left for an ad's effect. A missing entry reads as 0, so an effect never started and
    // one that has run out look the same to the tests.
    int SeeTime(int adId) { return Record().AdData->SeeTimes->contains(adId) ? Record().AdData->SeeTimes->at(adId) : 0; }
    // How often the ad's effect has been taken, with a missing entry read as 0. The speed-up test
    // relies on it: the press at 0 is free, the press at 1 asks for an ad.
    int SeeTotal(int adId)
    {
        return Record().AdData->SeeTotals->contains(adId) ? Record().AdData->SeeTotals->at(adId) : 0;
    }
    Game::DataMgrAd& Ads() { return *adRef.WithRecord(); }
    // Record times such as EndTime and recoveryTime are set relative to this clock, which keeps
    // the tests independent of the actual date.
    int Now() { return static_cast<int>(TimeHelper::GetTimeStamp()); }

    Platform::ListenerGroup listeners;
    std::vector<std::string> tips;
    std::vector<bool> speedUps;
    std::vector<SystemUnLockType> baseUnlocks;
    Game::FamilyRef<Game::DataMgrAd> adRef;
};

// The screen is opened once and refreshed for each case. The event names Stage whichever feature
// was opened, so the screen has to check all its buttons again and not just the one for the type
// in the event.
TEST_F(MainScreenSideTest, EachUnlockShowsItsButtonsOnly)
{
    UIMain* main = OpenScreen();
    ASSERT_NE(main, nullptr);
    UIMainComps& c = main->Comps;
    EXPECT_EQ(c.mTmpBlackShopTitle->GetText(), Game::L10nHelper::GetLanguage(130016));
    EXPECT_EQ(c.mTmpPassCardTitle->GetText(), Game::L10nHelper::GetLanguage(130012));
    // Shown: black shop, premium merge card, first gift, chapter gift, daily tab, buffs, speed-up
    // lock mark, activity.
    const auto shown = [&]
    {
        return std::vector<bool>{Shown(c.mBtnBlackShop),   Shown(c.mBtnAutoMergeAdv), Shown(c.mBtnFirstGift),
                                 Shown(c.mBtnChapterGift), Shown(c.mBtnAssignmentDay), Shown(c.mBtnAdBuffer),
                                 Shown(c.mTransBattleAccelerateLock), Shown(c.mBtnActivity)};
    };
    struct Case
    {
        std::set<SystemUnLockType> open;
        std::vector<bool> expected;
    };
    // The seventh column is a lock mark, so it is true in each case except the one that opens
    // BattleSpeedX2. The daily tab needs any one of DailyQuest, Atlas or Turntable, and the
    // activity button any one of OqiGrowUp, Diary7 or GameMarket; each is opened alone to show
    // that it is enough.
    const Case cases[] = {
        {{}, {false, false, false, false, false, false, true, false}},
        {{SystemUnLockType::SecretShop}, {true, false, false, false, false, false, true, false}},
        {{SystemUnLockType::PremiumMergeCard}, {false, true, false, false, false, false, true, false}},
        {{SystemUnLockType::FirstCharge}, {false, false, true, false, false, false, true, false}},
        {{SystemUnLockType::DogAdvGuide}, {false, false, false, true, false, false, true, false}},
        {{SystemUnLockType::DailyQuest}, {false, false, false, false, true, false, true, false}},
        {{SystemUnLockType::Atlas}, {false, false, false, false, true, false, true, false}},
        {{SystemUnLockType::Turntable}, {false, false, false, false, true, false, true, false}},
        {{SystemUnLockType::BattleBlessings}, {false, false, false, false, false, true, true, false}},
        {{SystemUnLockType::BattleSpeedX2}, {false, false, false, false, false, false, false, false}},
        {{SystemUnLockType::OqiGrowUp}, {false, false, false, false, false, false, true, true}},
        {{SystemUnLockType::Diary7}, {false, false, false, false, false, false, true, true}},
        {{SystemUnLockType::GameMarket}, {false, false, false, false, false, false, true, true}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.open.empty() ? "none" : Cfg::EnumToString(*test.open.begin()));
        UnlockOnly(test.open);
        Game::SystemUnLockChange::SendEventMessage(SystemUnLockType::Stage);
        EXPECT_EQ(shown(), test.expected);
    }

    // Owning a premium merge card hides its offer even while the feature is open.
    UnlockOnly({SystemUnLockType::PremiumMergeCard});
    Game::SystemUnLockChange::SendEventMessage(SystemUnLockType::Stage);
    // The offer has to be visible first, otherwise its absence after the grant would prove
    // nothing. No unlock event follows the grant, so the button must react to the props change
    // itself.
    ASSERT_TRUE(Shown(c.mBtnAutoMergeAdv));
    m_Data->HandlePropsDelta(Cfg::PropsType::AutoMergeAdv, Platform::BigInteger(1), 0, false,
                             Game::PropsDeltaType::None);
    EXPECT_FALSE(Shown(c.mBtnAutoMergeAdv));
}

// Follows one speed-up through its whole cycle: free press, countdown, pause, end, prompt,
// rewarded ad. The steps build on each other, since the use count and the remaining seconds carry
// over in the record.
TEST_F(MainScreenSideTest, SpeedUpIsFreeFirstThenByAdAndItsSecondsFollowTheBattle)
{
    UIMain* main = OpenScreen();
    ASSERT_NE(main, nullptr);
    UIButtonSuper& button = *main->Comps.mBtnBattleAccelerate;
    Platform::Text& label = SpeedLabel(*main);
    // The two icons sit under the label and take turns: IconAd while a press is possible,
    // IconSpeed while the speed-up runs.
    Platform::GameObject& iconAd = Child(label, "IconAd");
    Platform::GameObject& iconSpeed = Child(label, "IconSpeed");
    EXPECT_EQ(label.GetText(), "X2");
    EXPECT_TRUE(button.Interactable());
    EXPECT_TRUE(iconAd.ActiveSelf());
    EXPECT_FALSE(iconSpeed.ActiveSelf());

    // The first press is free and lasts the row's first-use time.
    const Cfg::Output::CfgAdConfig& row = *Cfg::Output::TbAdConfig::Instance()->GetOrDefault(SpeedAdId);
    // With a first-use time of 0 the free press would leave no countdown to follow.
    ASSERT_GE(row.AdFirstFreeTime, 1);
    Tap(button.GetGameObject());
    Frame();
    EXPECT_FALSE(Stack().HasWindow<UICommAdTip>());
    EXPECT_EQ(SeeTotal(SpeedAdId), 1);
    EXPECT_EQ(speedUps, std::vector<bool>{true});
    EXPECT_FALSE(button.Interactable());
    EXPECT_FALSE(iconAd.ActiveSelf());
    EXPECT_TRUE(iconSpeed.ActiveSelf());

    // Each second of the countdown is in the record and on the label; a paused battle freezes both.
    const int start = SeeTime(SpeedAdId);
    // The frame after the tap may already have taken a second, hence the tolerance. The loop below
    // compares with this one start value, so errors cannot hide by adding up: from 60, a countdown
    // at double speed would stand at 56 after two seconds, where 58 give or take 1 is expected.
    EXPECT_NEAR(start, row.AdFirstFreeTime, 1);
    for (int second = 1; second <= 3; ++second)
    {
        Seconds(1);
        EXPECT_NEAR(SeeTime(SpeedAdId), start - second, 1);
        // Compared with the record and not with the expected number, so the label must match the
        // record exactly even where the count itself has a second of tolerance.
        EXPECT_EQ(label.GetText(), TimeHelper::Seconds2ClockTime(SeeTime(SpeedAdId)));
    }
    Battle::BattleRunSwitchEvent::SendEventMessage(false);
    // Read after the switch, so a second taken just before the pause does not count. While paused
    // the value must stay exactly the same, and after resuming it goes on from here instead of
    // catching up on the ten seconds.
    const int paused = SeeTime(SpeedAdId);
    Seconds(10);
    EXPECT_EQ(SeeTime(SpeedAdId), paused);
    Battle::BattleRunSwitchEvent::SendEventMessage(true);
    Seconds(5);
    EXPECT_NEAR(SeeTime(SpeedAdId), paused - 5, 1);

    // Run out: the battle slows down again and the button asks for an ad.
    Seconds(SeeTime(SpeedAdId) + 1, 0.5);
    // The wait above is one second longer than the time left, which covers a started fraction, and
    // uses half-second steps to need fewer frames.
    EXPECT_EQ(SeeTime(SpeedAdId), 0);
    // Only the start and the end are in the list, so pausing and resuming the battle sent no speed
    // change of their own.
    EXPECT_EQ(speedUps, (std::vector<bool>{true, false}));
    EXPECT_TRUE(button.Interactable());
    EXPECT_TRUE(iconAd.ActiveSelf());
    EXPECT_EQ(label.GetText(), "X2");

    Tap(button.GetGameObject());
    ASSERT_TRUE(FramesUntil([&] { return Stack().HasWindow<UICommAdTip>(); }));
    UICommAdTip* prompt = Stack().GetWindow<UICommAdTip>();
    EXPECT_EQ(prompt->Requester(), main);
    EXPECT_EQ(prompt->AdConfig(), &row);
    // Opening the prompt alone does not count as a use; the total rises only once the ad has been
    // rewarded.
    EXPECT_EQ(SeeTotal(SpeedAdId), 1);
    Tap(prompt->Comps.mBtnGet->GetGameObject());
    ASSERT_TRUE(FramesUntil([&] { return SeeTotal(SpeedAdId) == 2; }));
    Frames(2);
    // The second use lasts AdTime, not the first-use time of the free press.
    EXPECT_NEAR(SeeTime(SpeedAdId), row.AdTime, 1);
    EXPECT_EQ(speedUps, (std::vector<bool>{true, false, true}));
    EXPECT_FALSE(button.Interactable());
}

// The buff is put into the record before the screen opens, so it is running from the start. The
// seconds are chosen around the minute: 121 less 60 is 61 and does not blink, two more make 59 and
// it does.
TEST_F(MainScreenSideTest, ABuffBlinksInItsLastMinuteAndEndsWithItsAddition)
{
    (*Record().AdData->SeeTimes)[GoldBuffAdId] = 121;
    (*Record().AdData->SeeTotals)[GoldBuffAdId] = 1;
    UIMain* main = OpenScreen();
    ASSERT_NE(main, nullptr);
    Platform::Toggle& gold = *main->Comps.mTglAdBufferGoldIcon;
    Platform::TweenAnimation& blink = Blink(gold);
    EXPECT_TRUE(gold.IsOn());
    EXPECT_FALSE(main->Comps.mTglAdBufferAtkIcon->IsOn());
    // The stat goes with the toggle: 1 while the buff runs, 0 once its seconds are used up.
    EXPECT_EQ(Ads().AdBufferGoldStats, 1);
    // Two buffs idle and no free one bought: the plain badge asks for them.
    EXPECT_TRUE(main->Comps.mRedPointCompsRedPointBuffer.mGameObject->ActiveSelf());

    // Paused with the battle.
    Battle::BattleRunSwitchEvent::SendEventMessage(false);
    Seconds(5);
    EXPECT_EQ(SeeTime(GoldBuffAdId), 121);
    Battle::BattleRunSwitchEvent::SendEventMessage(true);

    Seconds(60);
    EXPECT_EQ(SeeTime(GoldBuffAdId), 61);
    EXPECT_FALSE(blink.Enabled());
    Seconds(2);
    EXPECT_EQ(SeeTime(GoldBuffAdId), 59);
    EXPECT_TRUE(blink.Enabled());
    EXPECT_TRUE(blink.IsPlaying());

    // 59 seconds are left; the extra half second makes sure the last one is counted.
    Seconds(59.5);
    EXPECT_EQ(SeeTime(GoldBuffAdId), 0);
    EXPECT_FALSE(gold.IsOn());
    EXPECT_EQ(Ads().AdBufferGoldStats, 0);
    EXPECT_FALSE(blink.Enabled());
}

// The season ends three seconds after the record is written, so the button must survive two
// seconds and be gone shortly after the third. The frame allowance leaves room for a timer that
// looks once a second.
TEST_F(MainScreenSideTest, APassCardEndingHidesItsButtonWithinASecond)
{
    Record().PassCardData.emplace();
    Record().PassCardData->EndTime = Now() + 3;
    UIMain* main = OpenScreen();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(Shown(main->Comps.mBtnPassCard));
    EXPECT_FALSE(Shown(main->Comps.mBtnMail));
    EXPECT_EQ(main->Comps.mTmpPassCardTime->GetText(), TimeHelper::Seconds2MaxUnit(3));
    Seconds(2);
    EXPECT_TRUE(Shown(main->Comps.mBtnPassCard));
    Seconds(1);
    EXPECT_TRUE(FramesUntil([&] { return !Shown(main->Comps.mBtnPassCard); }, 61));
    // The timer is dropped with the button and does not keep ticking after the season's end.
    EXPECT_FALSE(main->_passCardTimer);

    // The button opens the pass card.
    Record().PassCardData->EndTime = Now() + 100;
    // The timer has stopped by now, so this event is what makes the open screen read the new
    // EndTime.
    Game::SystemUnLockChange::SendEventMessage(SystemUnLockType::Stage);
    Tap(main->Comps.mBtnPassCard->GetGameObject());
    EXPECT_TRUE(FramesUntil([&] { return Stack().HasWindow<UIPassCard>(); }));
}

// The idle time starts five seconds short of the limit. With a limit of 300, recoveryTime lies 295
// seconds back: after 4 seconds the idle time is 299 and the button is hidden, after 5.5 it is
// past 300 and the button shows.
TEST_F(MainScreenSideTest, TheOfflineButtonComesBackWhenTheIdleTimeReachesItsLimit)
{
    const int limit = Cfg::Global::TbCommon::Instance()->Data().OfflineRewardTime;
    // Keeps recoveryTime in the past, since limit - 5 is subtracted from the current time.
    ASSERT_GT(limit, 5);
    Record().OfflineData.emplace();
    Record().OfflineData->receiveCnt = 1;
    Record().OfflineData->recoveryTime = Now() - (limit - 5);
    UIMain* main = OpenScreen();
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(Shown(main->Comps.mBtnOffline));
    Seconds(4);
    EXPECT_FALSE(Shown(main->Comps.mBtnOffline));
    Seconds(1.5);
    EXPECT_TRUE(Shown(main->Comps.mBtnOffline));
    EXPECT_TRUE(main->Comps.mRedPointCompsOfflineRedPoint.mTransRed->GetGameObject().ActiveSelf());
}

// Here the idle time is already two minutes past the limit when the screen opens, so the button
// shows without waiting.
TEST_F(MainScreenSideTest, TheOfflineButtonsIdleRewardClaimsOnCloseAndHidesTheButton)
{
    const int limit = Cfg::Global::TbCommon::Instance()->Data().OfflineRewardTime;
    Record().OfflineData.emplace();
    Record().OfflineData->receiveCnt = 1;
    Record().OfflineData->recoveryTime = Now() - limit - 120;
    UIMain* main = OpenScreen();
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(Shown(main->Comps.mBtnOffline));
    Tap(main->Comps.mBtnOffline->GetGameObject());
    ASSERT_TRUE(FramesUntil([&] { return Stack().HasWindow<UIOffline>(); }));
    UIOffline* idle = Stack().GetWindow<UIOffline>();
    Frames(2);
    Tap(idle->Comps.mBtnClose->GetGameObject());
    Frame();
    // Only the close button was tapped, so closing the window is itself the claim.
    EXPECT_EQ(Record().OfflineData->receiveCnt, 2);
    // The claim restarted the idle clock: the button waits for the next stretch.
    EXPECT_FALSE(Shown(main->Comps.mBtnOffline));
}

TEST_F(MainScreenSideTest, TheFlyingChestNeverShowsUnderAnotherWindow)
{
    UIMain* main = OpenScreen();
    ASSERT_NE(main, nullptr);
    // The tab bar does not count as a covering window: the chest appears further down while it is
    // open.
    ASSERT_NE(Open<UIMainTab>(), nullptr);
    Platform::GameObject& chest = main->Comps.mItemFlyChestCompsItemFlyChest.mImgChest->GetGameObject();
    EXPECT_FALSE(chest.ActiveSelf());

    // Another window on top: the unlock and a stage start leave the chest away. (The pass stays
    // open only while its season runs.)
    m_Data->InitPassCardData().EndTime = Now() + 86400;
    ASSERT_NE(Open<UIPassCard>(), nullptr);
    Game::Testing::LogCapture log;
    Game::SystemUnLockChange::SendEventMessage(SystemUnLockType::FlyChest);
    Battle::StageStartEvent::SendEventMessage(Cfg::StageType::Main, 21);
    EXPECT_FALSE(chest.ActiveSelf());
    // One line for each of the two events above, so both were received and turned down because of
    // the covering window, not missed.
    EXPECT_EQ(log.Count(Platform::LogType::Log, FlyChestTrigger::CoveredLog), 2);

    // Back on the main page: the next main stage brings it; a dungeon start puts it away.
    UniWindowHelper::CloseWindow<UIPassCard>();
    Frames(3);
    // The chest turned down earlier is not made up for when the window closes; it takes a new main
    // stage start.
    Battle::StageStartEvent::SendEventMessage(Cfg::StageType::Main, 21);
    ASSERT_TRUE(chest.ActiveSelf());
    Battle::StageStartEvent::SendEventMessage(Cfg::StageType::Gem, 1);
    EXPECT_FALSE(chest.ActiveSelf());
    Battle::StageStartEvent::SendEventMessage(Cfg::StageType::Main, 21);
    ASSERT_TRUE(chest.ActiveSelf());
    Frames(2);  // the chest's picture loads
    Platform::GameObject* hit = Tap(chest);
    // Tap returns the object it hit, so this shows that neither the tab bar nor another control
    // lies over the chest.
    EXPECT_EQ(hit, &chest);
    ASSERT_TRUE(FramesUntil([&] { return Stack().HasWindow<UIFlyChest>(); }));
    EXPECT_FALSE(chest.ActiveSelf());

    // Without its ad row the chest stays away at every stage start, said once.
    UniWindowHelper::CloseWindow<UIFlyChest>();
    Frames(3);
    // The row stays in the table under its id and only its type changes, which is enough for the
    // chest to find no row of its own.
    const_cast<Cfg::Output::CfgAdConfig*>(Cfg::Output::TbAdConfig::Instance()->GetOrDefault(FlyChestAdId))->AdType =
        Cfg::AdType::ShopEquip;
    (*Record().AdData->SeeTimes).erase(FlyChestAdId);
    for (int i = 0; i < 3; ++i)
    {
        Battle::StageStartEvent::SendEventMessage(Cfg::StageType::Main, 21);
        EXPECT_FALSE(chest.ActiveSelf());
    }
    // Three stage starts give a single error, so the missing row is reported once and not at each
    // start.
    EXPECT_EQ(log.Count(Platform::LogType::Error, "FlyChest"), 1);
}

TEST_F(MainScreenSideTest, RankingButtonsShowTheirBoardsPlaceAndBadge)
{
    // Done before the screen opens, so it needs no unlock event. The buttons are still hidden
    // below because an unlocked board also needs its ranking info.
    UnlockOnly({SystemUnLockType::OnceRankActivity, SystemUnLockType::LoopRankActivity});
    UIMain* main = OpenScreen();
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(Shown(main->Comps.mBtnTROnce));
    EXPECT_FALSE(Shown(main->Comps.mBtnTRLoop));

    const int once = static_cast<int>(Cfg::RankActivity::ProgressMainStage);
    const int loop = static_cast<int>(Cfg::RankActivity::GemDungRank);
    Game::FamilyRef<Game::DataMgrRanking> ranking;
    ranking.WithRecord()->rankingInfos = std::vector<Game::RankingInfo>{
        {once, Now() + 3600, 3, 10},
        {loop, Now() + 3600, 12, 10},
    };
    // Writing rankingInfos does not tell the screen; this event does. The third value of each info
    // is the place, so 3 becomes "第3名" and 12 becomes "第12名".
    Game::RankingInfosUpdateEvent::SendEventMessage(false);
    UIMainComps& c = main->Comps;
    EXPECT_TRUE(Shown(c.mBtnTROnce));
    EXPECT_TRUE(Shown(c.mBtnTRLoop));
    EXPECT_EQ(c.mTmpTROnceNum->GetText(), "第3名");
    EXPECT_EQ(c.mTmpTRLoopNum->GetText(), "第12名");
    EXPECT_EQ(c.mTmpTROnceTitle->GetText(), Game::L10nHelper::GetLanguage(170011));
    EXPECT_EQ(c.mTmpTRLoopTitle->GetText(), Game::L10nHelper::GetLanguage(170111));
    // The badge object carries the red dot name of the board it stands for, so the name shows
    // which board's state it follows.
    EXPECT_EQ(c.mRedPointCompsTRLoop.mGameObject->Name(), Game::RedDotMgr::GetTopRankingTaskPanelRedDotName(loop));

    // Locked again: the boards stay, the buttons go.
    UnlockOnly({});
    // The ranking infos are unchanged, so the same event that showed the buttons now hides them
    // because of the locks alone.
    Game::RankingInfosUpdateEvent::SendEventMessage(false);
    EXPECT_FALSE(Shown(c.mBtnTROnce));
    EXPECT_FALSE(Shown(c.mBtnTRLoop));
}

}  // namespace

}  // namespace Ostrand::UI::Testing
