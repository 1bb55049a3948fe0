// The reward popup and the ad prompts over a fixture record, tapped through the raycaster, with the
// SDK facade over a mock implementation.
#include "WindowFixture.h"

#include <algorithm>
#include <optional>

#include <gmock/gmock.h>

#include "../sdk/MockSdk.h"
#include "config/global/CfgProps.h"
#include "config/output/CfgAdConfig.h"
#include "config/purchase/CfgShopItem.h"
#include "core/events/PropsEvents.h"
#include "core/events/ShopEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "liveops/GoodsMgr.h"
#include "platform/Log.h"
#include "sdk/SdkEventHelp.h"
#include "sdk/SdkMgr.h"
#include "ui/events/UIAssignmentBoomDetail.h"
#include "ui/hero/UILeaderNewObtain.h"
#include "ui/shell/UIAdSimulation.h"
#include "ui/shell/UICommAdTip.h"
#include "ui/shell/UICommGet.h"
#include "ui/shell/UIEquipmentChestAd.h"

namespace Ostrand::UI::Testing
{
namespace
{

using Cfg::PropsType;
using Game::RewardList;
using Platform::BigInteger;
using ::testing::_;
using ::testing::NiceMock;
using ::testing::Return;

// A window that asked for an ad: the ad types it was paid for.
struct AdProbe : IAdAction
{
    // Kept in call order with duplicates, so a second payment shows up as a longer list.
    std::vector<Cfg::AdType> Paid;
    void OnAdReward(Cfg::AdType adType) override { Paid.push_back(adType); }
};

// Runs the real SdkMgr over a mocked SDK, so a tap on a prompt travels through the facade to the
// mock and back as a reward event. Listeners and a log hook copy what the windows emit into the
// vectors below, which the tests compare. Those vectors grow for the whole test, so a test that
// loops over cases has to clear the ones it counts.
class RewardWindowsTest : public WindowTest
{
protected:
    void SetUp() override
    {
        // The base goes first because the next line already needs m_Engine.
        WindowTest::SetUp();
        auto& singletons = m_Engine->Singletons();
        // std::any hands back only the exact type it holds, so the lambda is wrapped in SdkFactory
        // by name. A bare lambda would be stored under its own closure type.
        m_Sdk = singletons.CreateSingleton<Game::SdkMgr>(
            0, std::any(Game::SdkMgr::SdkFactory(
                   [this](Game::SdkMgr& owner)
                   {
                       // NiceMock keeps calls without an expectation quiet, so each test states
                       // only the calls it cares about.
                       auto sdk = std::make_unique<NiceMock<Game::Testing::MockSdk>>();
                       // The unique_ptr is handed over by the return below, so m_Mock is a plain
                       // observer and must not be used once the SDK object is gone.
                       m_Mock = sdk.get();
                       // With a video available by default, a tap goes on to showVideo. A test
                       // changes this with a later ON_CALL, which takes precedence over this one.
                       ON_CALL(*m_Mock, hasVideo(_)).WillByDefault(Return(true));
                       // As the platform does: the reward is reported with the position label.
                       ON_CALL(*m_Mock, showVideo(_, _))
                           .WillByDefault([&owner](const std::string&, const std::string& pos)
                                          { owner.RunAdRewarded(pos); });
                       // Named without arguments, trackEvents matches any call. An event with no
                       // "msg" entry is kept with an empty message, so m_Tracked being empty
                       // really means that nothing was tracked.
                       ON_CALL(*m_Mock, trackEvents)
                           .WillByDefault([this](const std::string& name, const Game::SdkDict& dict)
                                          {
                                              m_Tracked.emplace_back(
                                                  name, dict.contains("msg") ? dict.at("msg").get<std::string>() : "");
                                          });
                       return sdk;
                   })));
        singletons.CreateSingleton<Game::SdkEventHelp>();
        m_Goods = singletons.CreateSingleton<Game::GoodsMgr>();
        // The events are copied because the tests read them after the dispatch has ended. The
        // lambdas capture this, so they must be removed before the fixture goes away.
        m_Listeners.Add<Game::FloatItemEvent>([this](Game::FloatItemEvent& m) { m_Flights.push_back(m); });
        m_Listeners.Add<Game::AdRewardEvent>([this](Game::AdRewardEvent& m) { m_AdRewards.push_back(m.AdType); });
        m_Listeners.Add<Game::UICloseEvent>([this](Game::UICloseEvent& m) { m_Closed.push_back(m.UniWindow); });
        m_Listeners.Add<Game::ShowCommonTipsEvent>([this](Game::ShowCommonTipsEvent& m) { m_Tips.push_back(m.Tips); });
        m_LogHook = Platform::Log::AddHook(
            [this](std::string_view text, std::string_view, Platform::LogType type)
            {
                // A position of 0 means the text starts with the window's name. Errors from
                // elsewhere are ignored, which lets the tests compare m_Errors.size() with an
                // exact number.
                if (type == Platform::LogType::Error && (text.find("UICommGet") == 0 || text.find("UICommAdTip") == 0))
                {
                    m_Errors.emplace_back(text);
                }
            });
    }
    void TearDown() override
    {
        // The hook and the listeners go before the base teardown, so nothing logged or raised
        // while the engine shuts down reaches this fixture's vectors.
        Platform::Log::RemoveHook(m_LogHook);
        m_Listeners.RemoveAll();
        WindowTest::TearDown();
    }

    // Gives the first row of that kind in table order, by reference into the table, so its address
    // can go straight into a RewardList. A kind without a row throws and fails the test with the
    // kind's name.
    static const Cfg::Global::CfgProps& Props(PropsType type)
    {
        for (const Cfg::Global::CfgProps* row : Cfg::Global::TbProps::Instance()->DataList())
        {
            if (row->Type == type)
            {
                return *row;
            }
        }
        throw std::runtime_error("no props of kind " + Cfg::EnumToString(type));
    }
    static const Cfg::Output::CfgAdConfig& Ad(Cfg::AdType type)
    {
        // The lookup result is dereferenced directly, so the table must hold a row for each ad
        // type used in these tests.
        return *Cfg::Output::TbAdConfig::Instance()->GetByAdType(type);
    }
    // Asks for activity in the hierarchy, not the part's own flag, so a part under a hidden parent
    // counts as hidden.
    static bool Shown(const Platform::Component* part) { return part->GetGameObject().ActiveInHierarchy(); }

    // Opens the popup and ticks until its claim button shows.
    UICommGet& OpenPopup(Platform::UserData data)
    {
        UICommGet* popup = Open<UICommGet>(std::move(data));
        EXPECT_NE(popup, nullptr);
        // The claim button comes after the last reward cell, so once it shows, all cells of the
        // popup are out too. The wait is bounded at 180 frames, so a button that never comes fails
        // here and does not hang.
        EXPECT_TRUE(FramesUntil([&] { return Shown(popup->Comps.mBtngetReward); }, 180));
        return *popup;
    }
    void Claim(UICommGet& popup)
    {
        // The tap goes to the button's object, and the one frame after it is enough for the popup
        // to be gone, which callers check straight afterwards.
        Tap(popup.Comps.mBtngetReward->GetGameObject());
        Frame();
    }
    // Makes the record own the first shop item on the Special page whose contents include the
    // remove-ads prop. Call it before opening the prompt that should see it.
    void OwnRemoveAd()
    {
        const int removeAd = Props(PropsType::RemoveAd).Id;
        for (const Cfg::Purchase::CfgShopItem* row : Cfg::Purchase::TbShopItem::Instance()->DataList())
        {
            if (row->Page == Cfg::ShopItemPage::Special &&
                std::any_of(row->ShopItems.begin(), row->ShopItems.end(),
                            [&](const Cfg::ShopItem& item) { return item.Index == removeAd; }))
            {
                // The stored count is 0, so it is the presence of the item's key that stands for
                // ownership, not a positive number. Both emplace calls start from a new value and
                // drop any shop data already in the record.
                Record().ShopData.emplace().ShopTimes.emplace()[row->Id] = 0;
                return;
            }
        }
        // FAIL returns from this helper only; the calling test is marked failed but runs on.
        FAIL() << "no shop item carries the remove-ads prop";
    }
    int Tracked(const std::string& msg) const
    {
        // Both the event name and the message must match exactly, so events with other names never
        // add to the count.
        return int(std::count_if(m_Tracked.begin(), m_Tracked.end(),
                                 [&](const auto& e) { return e.first == "ad_statue" && e.second == msg; }));
    }

    Game::SdkMgr* m_Sdk = nullptr;
    // Set inside the SDK factory and null until that has run. It does not own the mock.
    NiceMock<Game::Testing::MockSdk>* m_Mock = nullptr;
    Game::GoodsMgr* m_Goods = nullptr;
    Platform::ListenerGroup m_Listeners;
    std::vector<Game::FloatItemEvent> m_Flights;
    std::vector<Cfg::AdType> m_AdRewards;
    // Compared by address only; the windows behind these pointers have already closed.
    std::vector<Platform::UIWindow*> m_Closed;
    std::vector<std::string> m_Tips;
    std::vector<std::pair<std::string, std::string>> m_Tracked;
    std::vector<std::string> m_Errors;
    int m_LogHook = 0;
};

// ---- the reward popup ----

TEST_F(RewardWindowsTest, OneRewardShowsItsAmountOrNameAndFliesByItsKind)
{
    struct Case
    {
        PropsType type;
        int amount;
        const char* label;  // null: the prop's name
        int images;         // -1: nothing flies
    };
    // The number of flying images follows the amount up to 30: 5 gold fly as 5, 200 gems as 30,
    // while DropNum keeps the full amount. Label and flight are independent: IdleGold shows "x2"
    // yet flies nothing, and AutoMergeAdv shows its name yet flies one image.
    const Case cases[] = {
        {PropsType::Gold, 5, "x5", 5},
        {PropsType::Gem, 200, "x200", 30},
        {PropsType::AutoMergeAdv, 1, nullptr, 1},
        {PropsType::IdleGold, 2, "x2", -1},
        {PropsType::RemoveAd, 1, nullptr, -1},
        {PropsType::AutoBlessing, 1, nullptr, -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(Cfg::EnumToString(c.type));
        // Without this the flight of the gold case would still be counted in the cases after it.
        m_Flights.clear();
        m_Closed.clear();
        const Cfg::Global::CfgProps& props = Props(c.type);
        UICommGet& popup = OpenPopup({RewardList{{&props, BigInteger(c.amount)}}});
        // A single reward uses the mTransOne layout and a longer list uses mTransMore; exactly one
        // of them may be visible.
        EXPECT_TRUE(Shown(popup.Comps.mTransOne));
        EXPECT_FALSE(Shown(popup.Comps.mTransMore));
        EXPECT_FALSE(Shown(popup.Comps.mImgFetureIcon));
        EXPECT_EQ(popup.Comps.mTmprewardName->GetText(),
                  c.label ? std::string(c.label) : Game::L10nHelper::GetLanguage(props.Name));
        Claim(popup);
        EXPECT_FALSE(Stack().HasWindow<UICommGet>());
        // ASSERT stops the test here, so the index on the next line cannot run past an empty
        // vector.
        ASSERT_EQ(m_Closed.size(), 1u);
        EXPECT_EQ(m_Closed[0], &popup);
        if (c.images < 0)
        {
            EXPECT_TRUE(m_Flights.empty());
            // No flight exists for these kinds, so the checks on m_Flights[0] must be skipped.
            continue;
        }
        ASSERT_EQ(m_Flights.size(), 1u);
        EXPECT_EQ(m_Flights[0].Type, c.type);
        EXPECT_EQ(m_Flights[0].Index, props.Index);
        EXPECT_EQ(m_Flights[0].ImgCount, c.images);
        EXPECT_EQ(m_Flights[0].DropNum, BigInteger(c.amount));
        EXPECT_TRUE(m_Flights[0].TopShow);
    }
}

TEST_F(RewardWindowsTest, ScissorsShowTheFeatureIconLowerTheClaimAndOpenTheBombDetailWithTheStage)
{
    const Cfg::Global::CfgProps& scissors = Props(PropsType::Scissors);
    struct Case
    {
        // Empty means that the popup is opened without a second argument at all, not with a
        // special value.
        std::optional<int> stage;
        int expected;
    };
    for (const Case& c : {Case{12, 12}, Case{std::nullopt, -1}})
    {
        SCOPED_TRACE(c.expected);
        // Two separate lists are built because a missing stage has to be a shorter argument list.
        Platform::UserData data = c.stage ? Platform::UserData{RewardList{{&scissors, BigInteger(1)}}, *c.stage}
                                          : Platform::UserData{RewardList{{&scissors, BigInteger(1)}}};
        UICommGet& popup = OpenPopup(std::move(data));
        EXPECT_TRUE(Shown(popup.Comps.mImgFetureIcon));
        const Platform::Vector3 at = popup.Comps.mBtngetReward->GetTransform().LocalPosition();
        EXPECT_FLOAT_EQ(at.x, 0);
        EXPECT_FLOAT_EQ(at.y, -450);
        Claim(popup);
        // Scissors on their own open the detail window in place of a flight; inside a longer list
        // they fly instead.
        EXPECT_TRUE(m_Flights.empty());
        auto* detail = Stack().GetWindow<UIAssignmentBoomDetail>();
        ASSERT_NE(detail, nullptr);
        // The fallback -99 differs from the expected -1, so the second case proves that the popup
        // really passed -1 on and did not just leave the argument out.
        EXPECT_EQ(detail->UserDatas().Get<int>(0, -99), c.expected);
        // Closed here so that the next pass cannot find the old detail window and read its stage.
        Stack().CloseWindow(Platform::TypeName<UIAssignmentBoomDetail>());
        // The next popup puts the claim button back.
        UICommGet& next = OpenPopup({RewardList{{&Props(PropsType::Gold), BigInteger(3)}}});
        // An ordinary reward has the button at -236 against -450 for scissors, so a position left
        // over from the previous popup would be caught.
        EXPECT_FLOAT_EQ(next.Comps.mBtngetReward->GetTransform().LocalPosition().y, -236);
        EXPECT_FALSE(Shown(next.Comps.mImgFetureIcon));
        Claim(next);
        // The gold claimed just above did fly, and the next pass expects no flights at all.
        m_Flights.clear();
    }
}

TEST_F(RewardWindowsTest, SeveralRewardsFlyEachOpenTheLeaderAndLeaveOutTheKindsThatFlyNothing)
{
    const Cfg::Global::CfgProps& gold = Props(PropsType::Gold);
    const Cfg::Global::CfgProps& gem = Props(PropsType::Gem);
    const Cfg::Global::CfgProps& leader = Props(PropsType::Leader);
    const Cfg::Global::CfgProps& scissors = Props(PropsType::Scissors);
    UICommGet& popup = OpenPopup({RewardList{{&gold, BigInteger(40)},
                                             {&leader, BigInteger(1)},
                                             {&Props(PropsType::AutoMergeAdv), BigInteger(1)},
                                             {&Props(PropsType::IdleGold), BigInteger(2)},
                                             {&scissors, BigInteger(2)},
                                             {&gem, BigInteger(7)}}});
    EXPECT_FALSE(Shown(popup.Comps.mTransOne));
    EXPECT_TRUE(Shown(popup.Comps.mTransMore));
    // Six rewards fill cells 0 to 5, so cell 6 is the first that must stay hidden.
    EXPECT_TRUE(Shown(popup.Comps.mItemPropNumCompsItemList[5].mTransroot));
    EXPECT_FALSE(Shown(popup.Comps.mItemPropNumCompsItemList[6].mTransroot));
    EXPECT_EQ(popup.Comps.mItemPropNumCompsItemList[0].mTmpNum->GetText(), "x40");
    Claim(popup);
    // Of six rewards three fly, in list order: gold, scissors, gem. The leader opens its own
    // window, and AutoMergeAdv and IdleGold are left out. AutoMergeAdv does fly when it is the
    // only reward, so the single and the list rules must be kept apart.
    ASSERT_EQ(m_Flights.size(), 3u);
    EXPECT_EQ(m_Flights[0].Type, PropsType::Gold);
    // 40 gold are capped at 30 images, while the 7 gems below stay under the cap and fly as 7.
    EXPECT_EQ(m_Flights[0].ImgCount, 30);
    EXPECT_EQ(m_Flights[0].DropNum, BigInteger(40));
    EXPECT_EQ(m_Flights[1].Type, PropsType::Scissors);
    EXPECT_EQ(m_Flights[2].Type, PropsType::Gem);
    EXPECT_EQ(m_Flights[2].ImgCount, 7);
    auto* obtained = Stack().GetWindow<UILeaderNewObtain>();
    ASSERT_NE(obtained, nullptr);
    EXPECT_EQ(obtained->UserDatas().Get<int>(0, -1), leader.Index);
    // In a list the scissors take the flight, so their detail window must not open as well.
    EXPECT_FALSE(Stack().HasWindow<UIAssignmentBoomDetail>());
    EXPECT_FALSE(Stack().HasWindow<UICommGet>());
}

TEST_F(RewardWindowsTest, ThePassFliesTheCachedExperienceOnceThenNothing)
{
    const Cfg::Global::CfgProps& pass = Props(PropsType::PremiumPass);
    // The pass prop has no flight of its own; what flies is this cached amount, shown as
    // DragonCrystal. 450 gives 30 images with a DropNum of 450.
    m_Goods->CacheFlyPassCardExp = 450;
    Claim(OpenPopup({RewardList{{&pass, BigInteger(1)}}}));
    ASSERT_EQ(m_Flights.size(), 1u);
    EXPECT_EQ(m_Flights[0].Type, PropsType::DragonCrystal);
    EXPECT_EQ(m_Flights[0].Index, 0);
    EXPECT_EQ(m_Flights[0].ImgCount, 30);
    EXPECT_EQ(m_Flights[0].DropNum, BigInteger(450));
    // The claim resets the cache to 0. That is why the second pass popup adds no flight and the
    // count stays at 1.
    EXPECT_EQ(m_Goods->CacheFlyPassCardExp, 0);
    Claim(OpenPopup({RewardList{{&pass, BigInteger(1)}}}));
    EXPECT_EQ(m_Flights.size(), 1u);
}

TEST_F(RewardWindowsTest, EighteenCellsAppearFiftyMillisecondsApartEachGrowingAfterItsDelay)
{
    // Steps of one millisecond make the times fine enough for the tolerance of 0.0025, which is
    // two and a half steps.
    constexpr double dt = 1.0 / 1000.0;
    const Cfg::Global::CfgProps& gold = Props(PropsType::Gold);
    RewardList drops;
    for (int i = 1; i <= 18; ++i)
    {
        drops.emplace_back(&gold, BigInteger(i));
    }
    // Opened directly, because OpenPopup would tick until the claim button shows and the cells'
    // appearance would be missed.
    UICommGet* popup = Open<UICommGet>({drops});
    ASSERT_NE(popup, nullptr);
    auto& cells = popup->Comps.mItemPropNumCompsItemList;
    // -1 marks a cell not yet seen; each time is written once, on the first frame where the
    // condition holds.
    std::vector<double> shownAt(18, -1);
    double lastGrowsAt = -1;
    double claimAt = -1;
    const double start = m_Engine->GetTime().UnscaledTime();
    // Ends when both late events are recorded, or after 2000 steps, two seconds. The last cell is
    // due about 17 * 0.05 = 0.85 s after the first and starts to grow 0.391 s later, so the limit
    // leaves room.
    for (int step = 0; step < 2000 && (claimAt < 0 || lastGrowsAt < 0); ++step)
    {
        // Sampled before the tick, the same way for every event, so a constant lag cancels out in
        // the differences checked below.
        const double now = m_Engine->GetTime().UnscaledTime() - start;
        for (size_t i = 0; i < 18; ++i)
        {
            if (shownAt[i] < 0 && Shown(cells[i].mTransroot))
            {
                shownAt[i] = now;
            }
        }
        // A cell is active before it is visible in size: growth counts as started once the scale
        // leaves 0.
        if (lastGrowsAt < 0 && shownAt[17] >= 0 && cells[17].mTransroot->GetTransform().LocalScale().x > 0)
        {
            lastGrowsAt = now;
        }
        if (claimAt < 0 && Shown(popup->Comps.mBtngetReward))
        {
            claimAt = now;
        }
        Frame(dt);
    }
    for (size_t i = 1; i < 18; ++i)
    {
        EXPECT_NEAR(shownAt[i] - shownAt[i - 1], 0.05, 0.0025) << "cell " << i;
    }
    // The growth delay rises by 23 ms per cell index, so the last cell, index 17, waits 0.391 s
    // after it appears.
    EXPECT_NEAR(lastGrowsAt - shownAt[17], 17 * 0.023, 0.0025);
    // The button follows the last cell by one more 50 ms step, so it can be tapped while the last
    // cells are still waiting to grow.
    EXPECT_NEAR(claimAt - shownAt[17], 0.05, 0.0025);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(cells[17].mTransroot->GetTransform().LocalScale().x, 1);
    EXPECT_EQ(cells[17].mTmpNum->GetText(), "x18");
}

TEST_F(RewardWindowsTest, AnEmptyListClosesAtOnceAndALongerOneShowsEighteenBothLogged)
{
    // Opening still returns a window; the close follows by the next frame, so the empty list must
    // not be expected to yield null.
    ASSERT_NE(Open<UICommGet>({RewardList{}}), nullptr);
    Frame();
    EXPECT_FALSE(Stack().HasWindow<UICommGet>());
    ASSERT_EQ(m_Errors.size(), 1u);
    EXPECT_NE(m_Errors[0].find("without rewards"), std::string::npos);

    const Cfg::Global::CfgProps& gem = Props(PropsType::Gem);
    RewardList drops(20, {&gem, BigInteger(2)});
    UICommGet& popup = OpenPopup({drops});
    ASSERT_EQ(m_Errors.size(), 2u);
    EXPECT_NE(m_Errors[1].find("20 rewards"), std::string::npos);
    // The cells are counted by visibility, since the list of cells belongs to the layout and does
    // not shrink with the rewards.
    EXPECT_EQ(std::count_if(popup.Comps.mItemPropNumCompsItemList.begin(),
                            popup.Comps.mItemPropNumCompsItemList.end(),
                            [](const ItemPropNumComps& cell) { return Shown(cell.mTransroot); }),
              18);
    // The two not shown were granted too: they still reach the counter.
    Claim(popup);
    EXPECT_EQ(m_Flights.size(), 20u);
}

TEST_F(RewardWindowsTest, ATitleShowsForItsOpenOnlyTheNextPopupShowsTheLayoutsTitle)
{
    const Cfg::Global::CfgProps& gold = Props(PropsType::Gold);
    UICommGet& first = OpenPopup({RewardList{{&gold, BigInteger(1)}}});
    // Copied as a string, so the title set on a later popup cannot change the value compared at
    // the end.
    const std::string layoutTitle = first.Comps.mTmpget->GetText();
    Claim(first);
    // The arguments are positional: rewards, stage, title. A title therefore needs a stage before
    // it, and the 0 given here is kept as a real stage, unlike the -1 reported when none is
    // passed.
    UICommGet& titled = OpenPopup({RewardList{{&gold, BigInteger(1)}}, 0, std::string("Day 2 gift")});
    EXPECT_EQ(titled.Comps.mTmpget->GetText(), "Day 2 gift");
    EXPECT_EQ(titled.PassStageId(), 0);
    Claim(titled);
    UICommGet& plain = OpenPopup({RewardList{{&gold, BigInteger(1)}}});
    EXPECT_EQ(plain.Comps.mTmpget->GetText(), layoutTitle);
    EXPECT_EQ(plain.PassStageId(), -1);
}

// ---- the ad prompt ----

TEST_F(RewardWindowsTest, WithTheRemoveAdsItemTheGetButtonPaysAtOnceWithoutTheSdkOrAnalytics)
{
    OwnRemoveAd();
    // Even the question whether a video is available is ruled out: the item check has to come
    // before any call to the SDK.
    EXPECT_CALL(*m_Mock, hasVideo(_)).Times(0);
    EXPECT_CALL(*m_Mock, showVideo(_, _)).Times(0);
    AdProbe probe;
    const auto& row = Ad(Cfg::AdType::LeaderExp);
    // The cast makes the element an IAdAction pointer; without it the list would hold an AdProbe
    // pointer, a different type.
    UICommAdTip* tip = Open<UICommAdTip>({static_cast<IAdAction*>(&probe), &row});
    ASSERT_NE(tip, nullptr);
    Seconds(0.3);
    Tap(tip->Comps.mBtnGet->GetGameObject());
    Frame();
    // The reward goes out twice over: directly to the requester and as an event for everyone else.
    // Both must carry the ad type of the row.
    EXPECT_EQ(probe.Paid, std::vector<Cfg::AdType>{Cfg::AdType::LeaderExp});
    EXPECT_EQ(m_AdRewards, std::vector<Cfg::AdType>{Cfg::AdType::LeaderExp});
    EXPECT_TRUE(m_Tracked.empty());
    // It shrinks, then closes; a second press meanwhile pays nobody.
    EXPECT_TRUE(Stack().HasWindow<UICommAdTip>());
    // The window is still on the stack while it shrinks, so its button can be hit again; the count
    // of 1 below shows that the second tap was ignored.
    Tap(tip->Comps.mBtnGet->GetGameObject());
    Seconds(0.3);
    EXPECT_FALSE(Stack().HasWindow<UICommAdTip>());
    EXPECT_EQ(probe.Paid.size(), 1u);
}

TEST_F(RewardWindowsTest, TheSecondRequesterReplacesTheFirstAndAloneIsPaidForTheVideo)
{
    AdProbe first;
    AdProbe second;
    UICommAdTip* tip = Open<UICommAdTip>({static_cast<IAdAction*>(&first), &Ad(Cfg::AdType::LeaderExp)});
    ASSERT_NE(tip, nullptr);
    // The second open returns the same window, so there is one prompt whose requester and row are
    // both swapped, and the Mail type is paid in place of LeaderExp.
    ASSERT_EQ(Open<UICommAdTip>({static_cast<IAdAction*>(&second), &Ad(Cfg::AdType::Mail)}), tip);
    Seconds(0.3);
    // The expectation sets no action, so the default from SetUp still runs and reports the reward
    // under the same label. Adding an action here would cut off that report.
    EXPECT_CALL(*m_Mock, showVideo(_, std::string("UICommAdTip"))).Times(1);
    Tap(tip->Comps.mBtnGet->GetGameObject());
    // The facade raises the reward one frame after the platform reports it.
    Frames(3);
    EXPECT_TRUE(first.Paid.empty());
    EXPECT_EQ(second.Paid, std::vector<Cfg::AdType>{Cfg::AdType::Mail});
    EXPECT_EQ(m_AdRewards, std::vector<Cfg::AdType>{Cfg::AdType::Mail});
    EXPECT_EQ(Tracked("success"), 1);
    Seconds(0.3);
    EXPECT_FALSE(Stack().HasWindow<UICommAdTip>());
    // Closed, it hears no more rewards.
    m_Sdk->RunAdRewarded("UICommAdTip");
    Frames(2);
    EXPECT_EQ(second.Paid.size(), 1u);
}

TEST_F(RewardWindowsTest, ARewardForAnotherLabelIsNotThePromptsAndNoVideoLeavesItOpenWithTheTip)
{
    AdProbe probe;
    UICommAdTip* tip = Open<UICommAdTip>({static_cast<IAdAction*>(&probe), &Ad(Cfg::AdType::FlyChest)});
    ASSERT_NE(tip, nullptr);
    // These labels belong to other placements. The prompt must compare the label and not take
    // every reward as its own.
    m_Sdk->RunAdRewarded("UIFlyChestAd");
    m_Sdk->RunAdRewarded("UIGameMarketMainX2");
    Frames(3);
    EXPECT_TRUE(probe.Paid.empty());
    EXPECT_TRUE(m_AdRewards.empty());

    // Set after the window is open, so availability is looked up at the tap and not remembered
    // from opening.
    ON_CALL(*m_Mock, hasVideo(_)).WillByDefault(Return(false));
    EXPECT_CALL(*m_Mock, showVideo(_, _)).Times(0);
    Seconds(0.3);
    Tap(tip->Comps.mBtnGet->GetGameObject());
    Frame();
    EXPECT_EQ(m_Tips, std::vector<std::string>{Game::L10nHelper::GetLanguage(501101)});
    EXPECT_EQ(Tracked("noad"), 1);
    EXPECT_TRUE(probe.Paid.empty());
    // Longer than the 0.3 s in which a paid prompt shrinks and closes, so a delayed close would be
    // noticed.
    Seconds(0.5);
    EXPECT_TRUE(Stack().HasWindow<UICommAdTip>());
}

TEST_F(RewardWindowsTest, ThePromptShowsTheGivenTextElseTheRowsElseTheDefault)
{
    AdProbe probe;
    // A copy, so the shared table row keeps its own text for the plain case. The prompt gets the
    // copy's address, which therefore has to outlive the window's use of it.
    Cfg::Output::CfgAdConfig withText = Ad(Cfg::AdType::Mail);
    withText.AdText = 501101;
    const Cfg::Output::CfgAdConfig& plain = Ad(Cfg::AdType::Mail);
    struct Case
    {
        const Cfg::Output::CfgAdConfig* row;
        std::optional<std::string> text;
        std::string shown;
    };
    // One case per level of the order: a given text beats the row's, the row's text 501101 beats
    // the default, and a row without text falls back to 501006.
    const Case cases[] = {
        {&withText, std::string("Watch for 10 crystals"), "Watch for 10 crystals"},
        {&withText, std::nullopt, Game::L10nHelper::GetLanguage(501101)},
        {&plain, std::nullopt, Game::L10nHelper::GetLanguage(501006)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.shown);
        Platform::UserData data = c.text ? Platform::UserData{static_cast<IAdAction*>(&probe), c.row, *c.text}
                                         : Platform::UserData{static_cast<IAdAction*>(&probe), c.row};
        // The prompt is not closed between cases, so each open must also replace the text left by
        // the one before.
        UICommAdTip* tip = Open<UICommAdTip>(std::move(data));
        ASSERT_NE(tip, nullptr);
        // Guards the comparison below, which would also pass if both texts were empty.
        EXPECT_FALSE(c.shown.empty());
        EXPECT_EQ(tip->Comps.mTmptip->GetText(), c.shown);
    }
}

TEST_F(RewardWindowsTest, APromptWithoutARequesterOrARowClosesLoggedAndPaysNothing)
{
    AdProbe probe;
    // With the item owned a payment needs no video, so nothing but the argument check stands
    // between these opens and a reward.
    OwnRemoveAd();
    // In order: no arguments, a null requester with a valid row, and a requester without a row.
    const Platform::UserData cases[] = {
        {},
        {static_cast<IAdAction*>(nullptr), &Ad(Cfg::AdType::Mail)},
        {static_cast<IAdAction*>(&probe)},
    };
    for (const Platform::UserData& data : cases)
    {
        // Cleared for each case so that exactly one error per open is required, not three in
        // total.
        m_Errors.clear();
        Stack().OpenWindowAsync(Platform::TypeName<UICommAdTip>(), data);
        Frames(3);
        EXPECT_FALSE(Stack().HasWindow<UICommAdTip>());
        EXPECT_EQ(m_Errors.size(), 1u);
    }
    EXPECT_TRUE(probe.Paid.empty());
    EXPECT_TRUE(m_AdRewards.empty());
}

TEST_F(RewardWindowsTest, TheSimulatedVideoPaysThePromptsRequesterAndClosesBoth)
{
    AdProbe probe;
    UICommAdTip* tip = Open<UICommAdTip>({static_cast<IAdAction*>(&probe), &Ad(Cfg::AdType::Task)});
    ASSERT_NE(tip, nullptr);
    // The prompt itself is the simulation's callback target; receiving calls it, and it passes the
    // payment on to its own requester.
    UIAdSimulation* sim = Open<UIAdSimulation>({static_cast<IAdSimulateAction*>(tip)});
    ASSERT_NE(sim, nullptr);
    Tap(sim->Comps.mBtnReceive->GetGameObject());
    Frame();
    EXPECT_EQ(probe.Paid, std::vector<Cfg::AdType>{Cfg::AdType::Task});
    EXPECT_FALSE(Stack().HasWindow<UIAdSimulation>());
    // Unlike after a tap on its get button, the prompt is gone within a single frame here.
    EXPECT_FALSE(Stack().HasWindow<UICommAdTip>());

    // Without a requester the receive button only closes.
    sim = Open<UIAdSimulation>();
    ASSERT_NE(sim, nullptr);
    Tap(sim->Comps.mBtnReceive->GetGameObject());
    Frame();
    EXPECT_FALSE(Stack().HasWindow<UIAdSimulation>());
    // The first payment is still the only one, so the simulation keeps no callback from its
    // earlier open.
    EXPECT_EQ(probe.Paid.size(), 1u);
}

TEST_F(RewardWindowsTest, TheEquipmentChestPromptClosesOnItsOwnRewardOnly)
{
    UIEquipmentChestAd* chest = Open<UIEquipmentChestAd>();
    ASSERT_NE(chest, nullptr);
    // The label of the common prompt, to show that the two ad windows do not react to each other's
    // rewards.
    m_Sdk->RunAdRewarded("UICommAdTip");
    Frames(2);
    EXPECT_TRUE(Stack().HasWindow<UIEquipmentChestAd>());
    EXPECT_CALL(*m_Mock, showVideo(_, std::string("UIEquipmentChestAd"))).Times(1);
    Tap(chest->Comps.mBtnGet->GetGameObject());
    // Several frames, because the reward reaches the window only after the facade's one-frame
    // delay.
    Frames(3);
    EXPECT_FALSE(Stack().HasWindow<UIEquipmentChestAd>());
    EXPECT_EQ(Tracked("success"), 1);
    // This window tracks the success but raises no AdRewardEvent, which sets it apart from the
    // common prompt.
    EXPECT_TRUE(m_AdRewards.empty());
}

}  // namespace
}  // namespace Ostrand::UI::Testing
