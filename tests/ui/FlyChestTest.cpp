// The flying chest over a fixture record: the chest's zigzag, the main screen's trigger and its
// wait, and the reward popup tapped through the raycaster with a fake video SDK.

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "../sdk/MockSdk.h"
#include "WindowFixture.h"
#include "config/global/CfgCommon.h"
#include "core/data/DataMgrFeatures.h"
#include "core/events/PropsEvents.h"
#include "core/events/ShopEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "core/util/BigIntegerFormatter.h"
#include "core/util/TimeHelper.h"
#include "platform/EventBus.h"
#include "platform/ui/Button.h"
#include "sdk/SdkMgr.h"
#include "ui/market/UIGameMarketMain.h"
#include "ui/shell/FlyChestTrigger.h"
#include "ui/shell/ItemFlyChest.h"
#include "ui/shell/ItemFlyChestComps.h"
#include "ui/shell/UIFlyChest.h"
#include "ui/shell/UIMainTab.h"

namespace Ostrand::UI::Testing
{

using Cfg::PropsType;

// A main-screen stand-in for the test: the chest widget, its trigger, and a press on the chest.
struct ChestHostComps
{
    // Both fields are filled through Visit before OnCreate runs, which already follows pointers
    // inside the chest widget. The strings passed to Visit must stay equal to the field names.
    Platform::RectTransform* mTransroot = nullptr;
    ItemFlyChestComps mItemFlyChestCompsChest;
    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransroot", mTransroot);
        v.Field("mItemFlyChestCompsChest", mItemFlyChestCompsChest);
    }
};

// Trigger() dereferences a pointer that OnCreate sets, so the window has to be open before a test
// asks for it.
class ChestHost final : public Platform::UIWindowOf<ChestHostComps>
{
public:
    static constexpr int Layer = 0;
    static constexpr bool FullScreen = false;
    ItemFlyChestComps& Chest() { return Comps.mItemFlyChestCompsChest; }
    FlyChestTrigger& Trigger() { return *trigger; }

protected:
    // Builds the trigger around the chest widget, then makes the chest image itself the button, so
    // a tap found by the raycaster on the image goes straight to OnChestPressed.
    void OnCreate() override
    {
        trigger = std::make_unique<FlyChestTrigger>(Chest());
        Platform::Image& chest = *Chest().mImgChest;
        chest.GetGameObject().AddComponent<Platform::Button>().OnClick().AddListener(
            [this] { trigger->OnChestPressed(); });
        // Starts hidden, so a chest seen active later was shown by Move and not by the layout.
        chest.GetGameObject().SetActive(false);
    }

private:
    std::unique_ptr<FlyChestTrigger> trigger;
};

class FlyChestTest : public WindowTest
{
protected:
    // Key of the chest's ad in both SeeTimes and SeeTotals; the trigger is also expected to hand
    // it out as the second half of its Content().
    static constexpr int FlyChestAdId = 31;

    void SetUp() override
    {
        WindowTest::SetUp();
        // The factory travels in a std::any, which gives a value back only as the exact type put
        // in. Hence the explicit SdkFactory around the lambda: stored bare, it would have its own
        // closure type.
        m_Sdk = m_Engine->Singletons().CreateSingleton<Game::SdkMgr>(
            0, std::any(Game::SdkMgr::SdkFactory(
                   [this](Game::SdkMgr& owner)
                   {
                       auto sdk = std::make_unique<::testing::NiceMock<Game::Testing::MockSdk>>();
                       // Reads videoReady at the moment of the call, so a test may flip the flag
                       // at any time after SetUp.
                       ON_CALL(*sdk, hasVideo).WillByDefault([this](const std::string&) { return videoReady; });
                       // Plays the video to its end inside the call: the label is recorded, then
                       // the reward for the same label is run before showVideo returns. A test can
                       // therefore check shown right after the tap.
                       ON_CALL(*sdk, showVideo(::testing::_, ::testing::_))
                           .WillByDefault(
                               [this, &owner](const std::string&, const std::string& pos)
                               {
                                   shown.push_back(pos);
                                   owner.RunAdRewarded(pos);
                               });
                       return sdk;
                   })));
        listeners.Add<Game::FloatItemEvent>([this](Game::FloatItemEvent& e) { floats.push_back(e); });
        listeners.Add<Game::AdRewardEvent>([this](Game::AdRewardEvent& e) { adRewards.push_back(e.AdType); });
        listeners.Add<Game::ShowCommonTipsEvent>([this](Game::ShowCommonTipsEvent& e) { tips.push_back(e.Tips); });
        Stack().Register<ChestHost>();
        // The table is shared and read-only to the game; the cast lets the tests change it in
        // place. SetUp writes both numbers again before each test, so a leg count changed by one
        // test does not reach the next one here.
        common = &const_cast<Cfg::Global::CfgCommon&>(Cfg::Global::TbCommon::Instance()->Data());
        // One second a leg and three legs: the zigzag lasts 3 s, and the flight off the screen
        // about one more. The waits in the tests below are worked out from these two numbers.
        common->FlyChestMoveTime = 1;
        common->FlyChestMoveCount = 3;
    }
    void TearDown() override
    {
        // The handlers write into this object's vectors, so they go before the base takes the
        // engine down.
        listeners.RemoveAll();
        WindowTest::TearDown();
    }

    // The tab bar is opened after the host so that it ends up on top of it. The trigger lets the
    // chest fly only in that state, which the popup later breaks by covering the bar.
    ChestHost* OpenMainScreen()
    {
        ChestHost* host = Open<ChestHost>();
        EXPECT_NE(Open<UIMainTab>(), nullptr);
        return host;
    }
    // Opens the popup with the same kind of data a pressed chest would give it: the drop and the
    // id of the ad that pays for it.
    UIFlyChest* OpenPopup(int dropsId, int num, int adId = FlyChestAdId)
    {
        Cfg::Drops drop;
        drop.DropsId = dropsId;
        drop.Num = num;
        return Open<UIFlyChest>({FlyChestDrop{drop, adId}});
    }
    Platform::GameObject& Button(const UIFlyChest& popup, const char* name)
    {
        Platform::GameObject* node = Node(popup, name);
        EXPECT_NE(node, nullptr) << name;
        return *node;
    }
    // Asks the window stack rather than a kept pointer, so it tells of the window being open and
    // not of the object still existing.
    bool PopupOpen() { return Stack().GetWindow<UIFlyChest>() != nullptr; }
    Platform::BigInteger Held(PropsType kind) { return m_Data->GetPropsNum(kind, 0); }
    // The time until which the ad has to wait, or 0 when the map or its entry is absent. AdData
    // itself is read directly and must be in the record already.
    int SeeTime(int adId)
    {
        const auto& times = Record().AdData->SeeTimes;
        return times && times->contains(adId) ? times->at(adId) : 0;
    }
    int SeeTotal(int adId)
    {
        // With std::nullopt as the other branch the expression yields a temporary optional, a copy
        // of the map; binding it to a const reference keeps it alive to the end of the function.
        const auto& totals = Record().AdData ? Record().AdData->SeeTotals : std::nullopt;
        return totals && totals->contains(adId) ? totals->at(adId) : 0;
    }
    int Now() { return static_cast<int>(Game::TimeHelper::GetTimeStamp()); }
    void OwnRemoveAd()
    {
        // Puts a fresh ShopData in place of the old one, so any shop state the record held before
        // is lost.
        Record().ShopData.emplace();
        Record().ShopData->ShopTimes.emplace();
        (*Record().ShopData->ShopTimes)[1030] = 1;
    }

    Game::SdkMgr* m_Sdk = nullptr;
    bool videoReady = true;
    std::vector<std::string> shown;
    std::vector<Game::FloatItemEvent> floats;
    std::vector<Cfg::AdType> adRewards;
    std::vector<std::string> tips;
    Platform::ListenerGroup listeners;
    Cfg::Global::CfgCommon* common = nullptr;
};

TEST_F(FlyChestTest, TheZigzagEndsOnTheSideOfItsLastLegThenFliesOffAndHides)
{
    struct Case
    {
        int legs;
        Platform::Vector3 last;
    };
    // The legs alternate between two turning points, so the parity of the count decides the last
    // one: 3 and 1 end at x -210, y 40, and 2 ends at x 210, y -120.
    const Case cases[] = {{3, {-210, 40, 0}}, {2, {210, -120, 0}}, {1, {-210, 40, 0}}};
    ChestHost* host = OpenMainScreen();
    ASSERT_NE(host, nullptr);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.legs);
        common->FlyChestMoveCount = c.legs;
        ItemFlyChestComps& chest = host->Chest();
        Platform::Vector3 atExit{};
        int exits = 0;
        chest.Move();
        // The callback takes the locals by reference and runs at the end of the last leg. The
        // position has to be caught there, because the chest is already flying off when the wait
        // below returns.
        chest.SetCompleteAction(
            [&]
            {
                atExit = chest.mImgChest->GetTransform().LocalPosition();
                ++exits;
            });
        EXPECT_TRUE(chest.mImgChest->GetGameObject().ActiveSelf());
        Game::Testing::LogCapture log;
        // A second Move during a flight is refused with a log line. The single exit counted below
        // also shows that it left the complete action in place.
        chest.Move();
        EXPECT_EQ(log.Count(Platform::LogType::Log, ItemFlyChestComps::MovingLog), 1);
        // With three legs this is 3.1 s: all legs done and the flight off the screen just begun.
        Seconds(c.legs + 0.1);
        EXPECT_EQ(exits, 1);
        EXPECT_NEAR(atExit.x, c.last.x, 1);
        EXPECT_NEAR(atExit.y, c.last.y, 1);
        // The flight counts as over once the legs are done, although the image stays active until
        // it has left the screen.
        EXPECT_FALSE(chest.IsFlying());
        // The flight off takes about a second. Waiting it out also leaves the chest at rest for
        // the next case, whose Move would otherwise meet a chest still on its way.
        Seconds(1.1);
        EXPECT_FALSE(chest.mImgChest->GetGameObject().ActiveSelf());
        EXPECT_NEAR(chest.mImgChest->GetTransform().LocalPosition().x, -1080, 1);
    }
}

TEST_F(FlyChestTest, TheChestWaitsOnlyAfterThePopupIsLeftUntakenOrAnAdIsCounted)
{
    ChestHost* host = OpenMainScreen();
    ASSERT_NE(host, nullptr);
    ItemFlyChestComps& chest = host->Chest();
    // Locked until stage 10 is passed.
    host->Trigger().ReCheck();
    EXPECT_FALSE(chest.IsFlying());
    // Any value past stage 10 opens the chest; 20 leaves the limit well behind.
    Record().MaxMainStageId = 20;

    host->Trigger().ReCheck();
    ASSERT_TRUE(chest.IsFlying());
    ASSERT_TRUE(host->Trigger().Content());
    EXPECT_EQ(host->Trigger().Content()->second, FlyChestAdId);
    // Flown away untouched: no wait, the next re-check brings it back at once.
    Seconds(3 + 1.2);
    EXPECT_FALSE(chest.IsFlying());
    // Zero means that no wait was written to the record, so the re-check below has nothing to hold
    // it back.
    EXPECT_EQ(SeeTime(FlyChestAdId), 0);
    host->Trigger().ReCheck();
    ASSERT_TRUE(chest.IsFlying());

    // Pressed: the popup opens with what the chest held; the chest stops.
    EXPECT_EQ(Tap(chest.mImgChest->GetGameObject()), &chest.mImgChest->GetGameObject());
    // The press only asks for the popup; it may take some frames to reach the stack.
    ASSERT_TRUE(FramesUntil([&] { return PopupOpen(); }));
    EXPECT_FALSE(chest.mImgChest->GetGameObject().ActiveSelf());
    UIFlyChest* popup = Stack().GetWindow<UIFlyChest>();
    // Over the popup the tab bar is not on top: nothing flies.
    host->Trigger().Trigger();
    EXPECT_FALSE(chest.IsFlying());

    Tap(Button(*popup, "mBtnClose"));
    Frame();
    EXPECT_FALSE(PopupOpen());
    // Read through the pointer taken before the close, as the stack no longer returns the window.
    const int adTime = popup->AdConfig()->AdTime;
    ASSERT_GT(adTime, 0);
    // Closing without taking the reward stores the end of the wait as an absolute time. The
    // tolerance of 1 covers a clock second that turns between the two readings.
    EXPECT_NEAR(SeeTime(FlyChestAdId), Now() + adTime, 1);
    host->Trigger().ReCheck();
    EXPECT_FALSE(chest.IsFlying());
    EXPECT_TRUE(host->Trigger().IsWaiting());
    // Stops 2 s before the wait ends, and the 3 s below carry the clock 1 s past it. A wait begun
    // afresh by the re-check in between would still be running then.
    Seconds(adTime - 2, 0.5);
    host->Trigger().ReCheck();  // a pending wait is not doubled
    EXPECT_FALSE(chest.IsFlying());
    Seconds(3, 0.5);
    // No re-check comes before this line: the wait brings the chest back by itself when it ends.
    EXPECT_TRUE(chest.IsFlying());

    // Taken by ad: the counted ad sets the wait.
    Tap(chest.mImgChest->GetGameObject());
    ASSERT_TRUE(FramesUntil([&] { return PopupOpen(); }));
    Tap(Button(*Stack().GetWindow<UIFlyChest>(), "mBtnGet"));
    ASSERT_TRUE(FramesUntil([&] { return !PopupOpen(); }, 5));
    // One and not two: the popup closed untaken earlier set a wait but did not count as a seen ad.
    EXPECT_EQ(SeeTotal(FlyChestAdId), 1);
    EXPECT_NEAR(SeeTime(FlyChestAdId), Now() + adTime, 1);
    host->Trigger().ReCheck();
    EXPECT_FALSE(chest.IsFlying());
    EXPECT_TRUE(host->Trigger().IsWaiting());
    host->Trigger().Stop();
    EXPECT_FALSE(host->Trigger().IsWaiting());
}

TEST_F(FlyChestTest, EachDropKindPaysItsPropAfterTheVideoAndCountsTheAd)
{
    const Platform::BigInteger perMinute = m_Data->Features().GetOfflineMinuteCoin();
    // Were this 0, the gold case would have an amount of 0 and be checked as the drop that pays
    // nothing.
    ASSERT_GT(perMinute, 0);
    struct Case
    {
        int dropsId;
        int num;
        PropsType reward;  // Teardrop: nothing
        Platform::BigInteger amount;
        std::string text;
    };
    // Gold is the one kind whose Num is not the amount. Num 150 pays two minutes of offline coin,
    // since 150 / 60 rounded down is 2; the others pay Num as it stands. Teardrop has neither an
    // amount nor a text.
    const Case cases[] = {
        {38, 150, PropsType::Gold, perMinute * 2, Game::BigIntegerFormatter::AAFormat(perMinute * 2)},
        {39, 5, PropsType::Gem, 5, "5"},
        {41, 2, PropsType::MagicGearTicket, 2, "2"},
        {42, 3, PropsType::SkillTicket, 3, "3"},
        {43, 4, PropsType::PetTicket, 4, "4"},
        {40, 6, PropsType::Teardrop, 0, ""},
    };
    // Runs on over all cases, because the record is kept between them. The drop that pays nothing
    // counts too, so the sixth case expects 6.
    int counted = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.dropsId);
        // The listeners fill these for the whole test; without the clearing, a case would see the
        // events of the one before.
        floats.clear();
        adRewards.clear();
        shown.clear();
        Game::Testing::LogCapture log;
        UIFlyChest* popup = OpenPopup(c.dropsId, c.num);
        ASSERT_NE(popup, nullptr);
        // Only the ad button shows: the free one would skip the ad.
        EXPECT_TRUE(Button(*popup, "mBtnGet").ActiveSelf());
        EXPECT_FALSE(Button(*popup, "mBtnFreeGet").ActiveSelf());
        EXPECT_EQ(popup->Comps.mTmpnum->GetText(), c.text);
        EXPECT_EQ(popup->Comps.mTmptip->GetText(), Game::L10nHelper::GetLanguage(popup->AdConfig()->AdText));
        // The count is not asked for the kind that pays nothing.
        const Platform::BigInteger before = c.amount > 0 ? Held(c.reward) : Platform::BigInteger(0);

        Tap(Button(*popup, "mBtnGet"));
        // Checked before any frame has run, as the mock has already recorded the label within the
        // tap. The close may take frames, hence the wait below.
        EXPECT_THAT(shown, ::testing::ElementsAre(UIFlyChest::AdPosition));
        ASSERT_TRUE(FramesUntil([&] { return !PopupOpen(); }, 5));
        EXPECT_THAT(adRewards, ::testing::ElementsAre(Cfg::AdType::FlyChest));
        EXPECT_EQ(SeeTotal(FlyChestAdId), ++counted);
        if (c.amount > 0)
        {
            EXPECT_EQ(Held(c.reward), before + c.amount);
            // One event carries the whole payment. The number of flying icons is fixed and has
            // nothing to do with the amount: 2 tickets fly as the same FlyIcons images as 5 gems.
            ASSERT_EQ(floats.size(), 1u);
            EXPECT_EQ(floats[0].Type, c.reward);
            EXPECT_EQ(floats[0].ImgCount, UIFlyChest::FlyIcons);
            EXPECT_EQ(floats[0].DropNum, c.amount);
            EXPECT_TRUE(floats[0].TopShow);
        }
        else
        {
            // An unknown drop still closes the popup and counts the ad, but sends no flying icons
            // and leaves a log line instead.
            EXPECT_TRUE(floats.empty());
            EXPECT_TRUE(log.Contains(UIFlyChest::UnknownDropLog));
        }
    }
}

TEST_F(FlyChestTest, TheGetButtonFollowsTheRemoveAdPrivilegeAndTheVideoReadiness)
{
    // No video: the tip, the popup stays, nothing paid or counted.
    videoReady = false;
    UIFlyChest* popup = OpenPopup(39, 5);
    ASSERT_NE(popup, nullptr);
    const Platform::BigInteger gems = Held(PropsType::Gem);
    Tap(Button(*popup, "mBtnGet"));
    // Two frames give a wrongly begun close or payment time to show before the checks.
    Frames(2);
    EXPECT_THAT(tips, ::testing::ElementsAre(Game::L10nHelper::GetLanguage(UIFlyChest::NoVideoTipId)));
    EXPECT_TRUE(PopupOpen());
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(Held(PropsType::Gem), gems);

    // Rewards of other labels are not the popup's.
    m_Sdk->RunAdRewarded("UICommAdTip");
    Frames(2);
    EXPECT_TRUE(PopupOpen());
    EXPECT_EQ(Held(PropsType::Gem), gems);

    // The remove-ad privilege pays at once, without a video, and still counts the ad.
    OwnRemoveAd();
    // The same button as before with videoReady still false, so a payment here proves that the
    // privilege is asked before the video.
    Tap(Button(*popup, "mBtnGet"));
    // No frame is run first: this path pays and closes within the click.
    EXPECT_FALSE(PopupOpen());
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(Held(PropsType::Gem), gems + 5);
    EXPECT_EQ(SeeTotal(FlyChestAdId), 1);
    // A late reward of its own label after the close pays nothing more.
    m_Sdk->RunAdRewarded(UIFlyChest::AdPosition);
    Frames(2);
    EXPECT_EQ(Held(PropsType::Gem), gems + 5);

    // The free button (hidden by the popup; a layout may show it) pays without counting or waiting.
    popup = OpenPopup(39, 5);
    Platform::GameObject& free = Button(*popup, "mBtnFreeGet");
    // The popup hid this button when it opened, and the raycaster does not hit an inactive object.
    free.SetActive(true);
    Tap(free);
    EXPECT_FALSE(PopupOpen());
    // 5 from the privilege and 5 from this button; the ad total stays at the 1 that the privilege
    // counted.
    EXPECT_EQ(Held(PropsType::Gem), gems + 10);
    EXPECT_EQ(SeeTotal(FlyChestAdId), 1);
}

TEST_F(FlyChestTest, TheMarketChestPaysMarketCoinsByItsOwnAdConfiguration)
{
    auto* market = Open<UIGameMarketMain>();
    ASSERT_NE(market, nullptr);
    // The market window itself is the data here, not a drop with an ad id. From that the popup
    // picks the market's ad configuration, icon and currency.
    UIFlyChest* popup = Open<UIFlyChest>({market});
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->AdConfig(), nullptr);
    EXPECT_EQ(popup->AdConfig()->AdType, Cfg::AdType::MarketFlyChest);
    EXPECT_FALSE(popup->Comps.mTmptip->GetText().empty());
    // The icon is loaded over some frames. The result is not looked at, because the assertion
    // below fails by itself if the sprite never came.
    FramesUntil([&] { return popup->Comps.mItemFlyChestCompsItemFlyChest.mImgChest->GetSprite() != nullptr; }, 10);
    const auto& sprite = popup->Comps.mItemFlyChestCompsItemFlyChest.mImgChest->GetSprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Path, ItemFlyChestComps::MarketChestIcon);
    Tap(Button(*popup, "mBtnGet"));
    ASSERT_TRUE(FramesUntil([&] { return !PopupOpen(); }, 5));
    EXPECT_THAT(adRewards, ::testing::ElementsAre(Cfg::AdType::MarketFlyChest));
    ASSERT_EQ(floats.size(), 1u);
    EXPECT_EQ(floats[0].Type, PropsType::MarketCoin);
}

TEST_F(FlyChestTest, TheSelfTimedChestAppearsEveryDrawnIntervalUntilStopped)
{
    ChestHost* host = OpenMainScreen();
    ASSERT_NE(host, nullptr);
    // The component moves the transform of the object it sits on, so any spare object serves; this
    // one belongs to the widget's number text.
    ItemFlyChest& chest = host->Chest().mTmpNum->GetGameObject().AddComponent<ItemFlyChest>();
    Game::Testing::LogCapture log;
    chest.StartMove(4, 5);  // d is 4
    // Just short of the 4 s interval, so nothing may have appeared. The 12 frames below carry the
    // clock over it.
    Seconds(3.9);
    EXPECT_FALSE(log.Contains(ItemFlyChest::AppearLog));
    Frames(12);
    EXPECT_TRUE(log.Contains(ItemFlyChest::AppearLog));
    // A smaller x than the start shows that the chest not only logged its appearance but is
    // already moving left.
    EXPECT_LT(chest.GetTransform().LocalPosition().x, ItemFlyChest::StratPos.x);
    // A click puts the chest back at its resting x at once, without waiting for the rest of the
    // flight.
    chest.OnClickChest();
    EXPECT_EQ(chest.GetTransform().LocalPosition().x, -1080);
    // Ends the repeating timer too; the position alone would not tell whether another appearance
    // is still due.
    chest.StopMove();
    EXPECT_FALSE(chest.IsTimerRunning());
}

}  // namespace Ostrand::UI::Testing
