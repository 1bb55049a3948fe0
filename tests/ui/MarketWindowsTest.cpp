// The market HUD, its cells, the workbench frames and the offline popup over a fixture record past
// the market's stage, the market entered the game's way (GameMarketMgr.Enter) and running headless;
// every control is tapped through the raycasters (workbenches through the market camera's).

#include <algorithm>
#include <string>
#include <vector>

#include "WindowFixture.h"
#include "config/market/CfgMarketBase.h"
#include "config/market/CfgMarketQuest.h"
#include "config/market/CfgMarketWorkbench.h"
#include "core/events/UIControlEvents.h"
#include "core/startup/GlobalSetting.h"
#include "platform/Log.h"
#include "core/record/AccountData.h"
#include "core/record/MarketRecords.h"
#include "core/util/TimeHelper.h"
#include "minigames/DataMgrGameMarket.h"
#include "minigames/GameMarketMgr.h"
#include "minigames/GameMarketScene.h"
#include "minigames/MarketConsumerView.h"
#include "minigames/MarketDeskView.h"
#include "minigames/MarketLayoutKinds.h"
#include "minigames/MarketWorkbench.h"
#include "minigames/MarketWorkbenchView.h"
#include "minigames/MarketWorkerView.h"
#include "platform/EventBus.h"
#include "platform/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Slider.h"
#include "ui/market/UIGameMarketMain.h"
#include "ui/market/UIMarketOffline.h"

namespace Ostrand::UI::Testing
{
namespace
{

using Cfg::PropsType;
using Platform::BigInteger;

class MarketWindowsTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        GameMarket::RegisterMarketLayoutKinds();
        m_Market = m_Engine->Singletons().CreateSingleton<GameMarket::GameMarketMgr>();
        // Past the stage that opens the market: the market starts with its coins and shop.
        Record().MaxMainStageId = 25;
        m_Unlocks->CheckSystemNewUnlock();
        Frame();
        ASSERT_TRUE(Record().GameMarketData) << "the market starts once it unlocks";
        ASSERT_GT(Record().GameMarketData->EndTimeStamp, 0);
        m_Listeners.Add<Game::ShowCommonTipsEvent>([this](Game::ShowCommonTipsEvent& e) { tips.push_back(e.Tips); });
    }
    void TearDown() override
    {
        m_Listeners.RemoveAll();
        if (m_Market != nullptr && m_Market->LogicUpdating())
        {
            m_Market->Exit();
        }
        WindowTest::TearDown();
    }

    Game::GameMarketData& Market() { return *Record().GameMarketData; }
    Game::DataMgrGameMarket& Rules() { return *dynamic_cast<Game::DataMgrGameMarket*>(m_Data); }
    BigInteger Props(PropsType type) { return m_Data->GetPropsNum(type, 0); }
    void Give(PropsType type, long long amount)
    {
        m_Data->HandlePropsDelta(type, BigInteger(amount), 0, false, Game::PropsDeltaType::None);
    }

    void SetProps(PropsType type, long long amount) { Give(type, amount - Props(type).ToInt64()); }

    UIGameMarketMain* Enter()
    {
        m_Market->Enter();
        FramesUntil([&] { return Hud() != nullptr && m_Market->LogicUpdating(); });
        Frame();
        return Hud();
    }
    UIGameMarketMain* Hud() { return Stack().GetWindow<UIGameMarketMain>(); }
    UIMarketOffline* Offline() { return Stack().GetWindow<UIMarketOffline>(); }
    Platform::GameObject& HudNode(const std::string& path)
    {
        Platform::GameObject* node = Node(*Hud(), path);
        EXPECT_NE(node, nullptr) << path;
        return *node;
    }
    bool Shows(const std::string& path) { return HudNode(path).ActiveInHierarchy(); }
    std::string TextOf(const std::string& path) { return HudNode(path).GetComponent<Platform::Text>()->GetText(); }
    void TapHud(const std::string& path)
    {
        EXPECT_NE(Tap(HudNode(path)), nullptr) << path;
        Frame();
    }
    void TapTab(int tab) { TapHud("Tabs/Tab" + std::to_string(tab) + "/BtnTab"); }

    // A tap on the workbench's collider through the market camera.
    Platform::GameObject* TapWorkbench(int type)
    {
        Platform::GameObject* listener = m_Market->Workbench(type)->View->Listener.Get();
        Platform::GameObject* hit = m_Pointer.Tap(*listener, *m_Market->MarketcCamera());
        Frames(2);
        return hit;
    }
    Platform::GameObject& Frame(const char* name) { return HudNode(std::string(name)); }
    using WindowTest::Frame;

    // The cell of the open list showing the row `id`.
    Platform::GameObject* Cell(const char* list, int id)
    {
        Platform::Transform* content = HudNode(std::string(list) + "/Viewport/Content").GetTransform().Find(std::to_string(id));
        return content != nullptr ? &content->GetGameObject() : nullptr;
    }

    // A node of the offline popup by its name, at any depth.
    static Platform::GameObject* Deep(Platform::Transform& root, const std::string& name)
    {
        if (root.GetGameObject().Name() == name)
        {
            return &root.GetGameObject();
        }
        for (std::size_t i = 0; i < root.ChildCount(); ++i)
        {
            if (Platform::GameObject* found = Deep(root.GetChild(i), name))
            {
                return found;
            }
        }
        return nullptr;
    }
    Platform::GameObject& OfflineNode(const std::string& name)
    {
        Platform::GameObject* node = Deep(Offline()->Panel()->GetTransform(), name);
        EXPECT_NE(node, nullptr) << name;
        return *node;
    }

    GameMarket::GameMarketMgr* m_Market = nullptr;
    Platform::ListenerGroup m_Listeners;
    std::vector<std::string> tips;
};

// The open: the ability tab with every ability not owned as a cell, the counters and the closing
// clock; buying an affordable ability drops its row; the tabs show their own parts only.
TEST_F(MarketWindowsTest, TabsShowTheirPartsAndAnAbilityIsBought)
{
    ASSERT_NE(Enter(), nullptr);
    EXPECT_EQ(Hud()->CurIndex(), 0);
    EXPECT_EQ(Hud()->ListedAbilities().size(), 5u);
    EXPECT_EQ(TextOf("GoldNum"), "100");
    EXPECT_FALSE(TextOf("EndTime").empty());
    EXPECT_EQ(Offline(), nullptr) << "the first read only starts the offline period";

    struct Case
    {
        int tab;
        bool abilities, quests, shop;
    };
    for (const Case& c : std::vector<Case>{{1, false, true, false}, {2, false, false, true}, {0, true, false, false}})
    {
        Seconds(0.3);
        TapTab(c.tab);
        EXPECT_EQ(Hud()->CurIndex(), c.tab);
        EXPECT_EQ(Shows("AbilityList"), c.abilities) << c.tab;
        EXPECT_EQ(Shows("TaskList"), c.quests) << c.tab;
        EXPECT_EQ(Shows("QuestProgress"), c.quests) << c.tab;
        EXPECT_EQ(Shows("Shop"), c.shop) << c.tab;
        EXPECT_EQ(Shows("ShopTitle"), c.shop) << c.tab;
    }
    EXPECT_EQ(TextOf("Title"), "Abilities");

    Give(PropsType::MarketCoin, 100);  // ability 1 costs 200
    m_Data->SetMarketUIResNum(true, Props(PropsType::MarketCoin));
    Frame();
    Platform::GameObject* cell = Cell("AbilityList", 1);
    ASSERT_NE(cell, nullptr);
    Platform::Transform* button = cell->GetTransform().Find("BtnUpgrade");
    EXPECT_FALSE(cell->GetTransform().Find("BtnUpgrade/Gray")->GetGameObject().ActiveSelf()) << "exactly affordable";
    Tap(button->GetGameObject());
    Frame();
    EXPECT_TRUE(Rules().OwnedMarketAbility(1));
    EXPECT_EQ(Props(PropsType::MarketCoin), BigInteger(0));
    EXPECT_EQ(Hud()->ListedAbilities().size(), 4u);
    EXPECT_EQ(Cell("AbilityList", 1), nullptr);
}

// A complete quest is claimed from its cell; the list puts it after the open ones and counts it.
TEST_F(MarketWindowsTest, ACompleteQuestIsClaimed)
{
    Market().WorkbenchDatas[0] = {3, 1};
    ASSERT_NE(Enter(), nullptr);
    TapTab(1);
    ASSERT_EQ(Hud()->ListedQuests().front()->Id, 1);
    Platform::GameObject* cell = Cell("TaskList", 1);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->GetTransform().Find("Light")->GetGameObject().ActiveSelf());
    const BigInteger points = Props(PropsType::MarketPoint);
    Tap(cell->GetTransform().Find("BtnReceive")->GetGameObject());
    Frame();
    EXPECT_TRUE(Rules().HasGotMarketQuestRewards(1));
    EXPECT_EQ(Props(PropsType::MarketPoint), points + BigInteger(10));
    EXPECT_EQ(Hud()->ListedQuests().back()->Id, 1) << "claimed rows go last";
    EXPECT_NE(TextOf("QuestProgress/QuestProgressText").find("1/5"), std::string::npos)
        << TextOf("QuestProgress/QuestProgressText");

    // Quest 3 waits for quest 2: its claim shows the locked tip.
    Platform::GameObject* locked = Cell("TaskList", 3);
    ASSERT_NE(locked, nullptr);
    EXPECT_TRUE(locked->GetTransform().Find("BtnReceive/ReceiveLock")->GetGameObject().ActiveSelf());
    tips.clear();
    Tap(locked->GetTransform().Find("BtnReceive")->GetGameObject());
    Frame();
    EXPECT_EQ(tips, std::vector<std::string>{"Not unlocked yet"});
}

// Workbench taps by state: one that may unlock opens the unlock frame, one with sites to unlock
// unlocks them and opens nothing, a built one opens the upgrade frame, and one that can do neither
// shows the locked tip and opens no frame.
TEST_F(MarketWindowsTest, WorkbenchTapsFollowTheWorkbenchState)
{
    ASSERT_NE(Enter(), nullptr);
    struct Case
    {
        int type;
        bool unlockFrame, upgradeFrame, tip;
    };
    // Type 0 may unlock (it costs nothing); type 1 waits for type 0's level 3.
    for (const Case& c : std::vector<Case>{{1, false, false, true}, {0, true, false, false}})
    {
        tips.clear();
        ASSERT_NE(TapWorkbench(c.type), nullptr) << c.type;
        EXPECT_EQ(Frame("SubWorkbenchUnlock").ActiveSelf(), c.unlockFrame) << c.type;
        EXPECT_EQ(Frame("SubWorkbenchUpgrade").ActiveSelf(), c.upgradeFrame) << c.type;
        EXPECT_EQ(!tips.empty(), c.tip) << c.type;
    }
    EXPECT_TRUE(Shows("SubWorkbenchUnlock/Frame/Arrow0"));
    EXPECT_FALSE(Shows("SubWorkbenchUnlock/Frame/Arrow1"));
    TapHud("SubWorkbenchUnlock/Frame/BtnUnlock");
    Seconds(0.5);
    EXPECT_EQ(Rules().GetWorkbenchLevel(0), 1);
    EXPECT_FALSE(Frame("SubWorkbenchUnlock").ActiveSelf()) << "a done unlock closes its frame";

    // The new workbench's site unlocks on the next tap, without a frame; the tap after opens the upgrade.
    ASSERT_TRUE(Rules().HasWorkbenchSiteCanUnlock(0));
    TapWorkbench(0);
    EXPECT_FALSE(Rules().HasWorkbenchSiteCanUnlock(0));
    EXPECT_FALSE(Frame("SubWorkbenchUpgrade").ActiveSelf());
    TapWorkbench(0);
    ASSERT_TRUE(Frame("SubWorkbenchUpgrade").ActiveSelf());
    EXPECT_EQ(Hud()->CurType(), 0);
    EXPECT_EQ(TextOf("SubWorkbenchUpgrade/Frame/ProductTime"), "5s");
    EXPECT_FALSE(Shows("SubWorkbenchUpgrade/Frame/BtnUpgrade/BtnGray"));

    // Holding the upgrade button keeps upgrading while the coins last (100 + 400 + 900 = level 4).
    SetProps(PropsType::MarketCoin, 1400);
    m_Pointer.Hold(HudNode("SubWorkbenchUpgrade/Frame/BtnUpgrade"), 2.0);
    Frames(10);
    EXPECT_EQ(Rules().GetWorkbenchLevel(0), 4);
    EXPECT_EQ(Props(PropsType::MarketCoin), BigInteger(0));
    // StarLevel (3, 6, 10): level 4 lights one star, the bar (4 - 3) / (6 - 3).
    EXPECT_TRUE(Shows("SubWorkbenchUpgrade/Frame/StarBg0/Star"));
    EXPECT_FALSE(Shows("SubWorkbenchUpgrade/Frame/StarBg1/Star"));
    EXPECT_FALSE(Shows("SubWorkbenchUpgrade/Frame/StarBg3"));
    EXPECT_NEAR(HudNode("SubWorkbenchUpgrade/Frame/ProgressBar").GetComponent<Platform::Slider>()->Value(), 1.0f / 3, 1e-4);

    // The mask dismisses the frame; coin changes then refresh nothing.
    TapHud("SubWorkbenchUpgrade/Mask");
    Seconds(0.5);
    EXPECT_EQ(Hud()->CurType(), -1);
    EXPECT_FALSE(Frame("SubWorkbenchUpgrade").ActiveSelf());
}

// The offline popup by time away: whole minutes, capped, collected with the flight; the bonus
// panel follows only while the bonus is ready; the popup opens by itself once per open.
TEST_F(MarketWindowsTest, OfflineEarningsByTimeAway)
{
    Market().WorkbenchDatas[0] = {1, 1};
    const Cfg::Market::CfgMarketBase& base = Cfg::Market::TbMarketBase::Instance()->Data();
    struct Case
    {
        int away;
        int minutes;
        bool autoOpens;
        bool bonusReady;  // the third comes while the second's bonus wait runs
    };
    for (const Case& c : std::vector<Case>{
             {59, 0, false, true}, {3600, 60, true, true}, {base.OfflineMaxTime * 2, base.OfflineMaxTime / 60, true, false}})
    {
        Market().OfflineStartTime = Game::TimeHelper::GetTimeStamp() - c.away;
        ASSERT_NE(Enter(), nullptr);
        FramesUntil([&] { return Offline() != nullptr; }, 30);
        EXPECT_EQ(Offline() != nullptr, c.autoOpens) << c.away;
        if (Offline() == nullptr)
        {
            TapHud("BtnTimeReward");
            FramesUntil([&] { return Offline() != nullptr; });
        }
        ASSERT_NE(Offline(), nullptr);
        EXPECT_EQ(Offline()->HasAd(), c.bonusReady) << c.away;
        EXPECT_EQ(OfflineNode("Gray").ActiveSelf(), !c.bonusReady) << c.away;
        const BigInteger rate = Rules().GetMarketOfflineMinutesRewards();
        const BigInteger coins = Props(PropsType::MarketCoin);
        Tap(OfflineNode("BtnClose"));
        Seconds(0.6);
        EXPECT_EQ(Props(PropsType::MarketCoin), coins + BigInteger(c.minutes) * rate) << c.away;
        if (c.minutes == 0 || !c.bonusReady)
        {
            EXPECT_EQ(Offline(), nullptr) << "nothing to collect, or no bonus to offer: it closes";
        }
        else
        {
            ASSERT_NE(Offline(), nullptr);
            EXPECT_TRUE(OfflineNode("OfflineAd").ActiveSelf()) << "the bonus is ready";
            const BigInteger before = Props(PropsType::MarketCoin);
            SetProps(PropsType::Gem, base.GemOfflineCost);
            Seconds(0.5);
            Platform::GameObject* hit = Tap(OfflineNode("BtnGemRewards"));
            EXPECT_EQ(hit, &OfflineNode("BtnGemRewards")) << (hit ? hit->Name() : "nothing");
            Seconds(0.6);
            EXPECT_EQ(Props(PropsType::Gem), BigInteger(0));
            EXPECT_EQ(Props(PropsType::MarketCoin), before + BigInteger(base.AdOfflineTime / 60) * rate);
            EXPECT_EQ(Offline(), nullptr);
        }
        // Another tab in the same open never brings it back.
        Seconds(0.3);
        TapTab(1);
        Frames(3);
        EXPECT_EQ(Offline(), nullptr);
        Seconds(0.3);
        TapTab(3);
        Frames(3);
        ASSERT_EQ(Hud(), nullptr);
    }
}

// Double time: bought with gems, counted down only while the HUD is open, kept across a leave;
// a second press during the countdown spends nothing. The leave tab exits the market first.
TEST_F(MarketWindowsTest, DoubleTimeCountsDownWhileOpenAndTheLeaveTabExits)
{
    const Cfg::Market::CfgMarketBase& base = Cfg::Market::TbMarketBase::Instance()->Data();
    SetProps(PropsType::Gem, base.DoubleRewardsTimeCost * 2);
    ASSERT_NE(Enter(), nullptr);
    EXPECT_TRUE(Shows("BtnDoubleReward/Gray"));
    EXPECT_FALSE(Shows("GoldX2"));
    TapHud("BtnDoubleReward");
    EXPECT_EQ(Market().DoubleRewardsTime, base.AdDoubleRewardsTime);
    EXPECT_TRUE(Shows("GoldX2"));
    EXPECT_TRUE(Shows("DoubleTime"));
    TapHud("BtnDoubleReward");
    EXPECT_EQ(Props(PropsType::Gem), BigInteger(base.DoubleRewardsTimeCost)) << "the second press spends nothing";
    Seconds(10);
    EXPECT_NEAR(Market().DoubleRewardsTime, base.AdDoubleRewardsTime - 10, 1);
    EXPECT_NEAR(Hud()->PlayTime(), 10, 1) << "the seconds open, reported on close";
    const int kept = Market().DoubleRewardsTime;

    // A normal build ignores the developer keys.
    Platform::Input::PressKey(Platform::KeyCode::K);
    Frame();
    Platform::Input::ReleaseKey(Platform::KeyCode::K);
    Frame();
    EXPECT_NEAR(Market().DoubleRewardsTime, kept, 1);

    TapTab(3);
    Frames(3);
    EXPECT_FALSE(m_Market->LogicUpdating());
    EXPECT_EQ(Hud(), nullptr);
    const int left = Market().DoubleRewardsTime;
    Seconds(20);
    EXPECT_EQ(Market().DoubleRewardsTime, left) << "closed, the count holds";
    ASSERT_NE(Enter(), nullptr);
    EXPECT_EQ(TextOf("DoubleTime/DoubleTimeText"), Game::TimeHelper::Seconds2ClockTime(left));
}

// The leave tab's switch still plays as the market closes; the window dropped from the cache then
// ends it, so it no longer writes into the freed window.
TEST_F(MarketWindowsTest, ASwitchPlayingWhenTheWindowIsDroppedEndsWithIt)
{
    ASSERT_NE(Enter(), nullptr);
    TapTab(3);
    Frames(3);
    ASSERT_EQ(Hud(), nullptr);
    Stack().DiscardCachedWindows();
    Seconds(2);
    ASSERT_NE(Enter(), nullptr);
    TapTab(2);
    Seconds(2);
    EXPECT_TRUE(Shows("Tabs/Tab2/BtnTab"));
}

// The shop: eight cells for the offers, a gem refresh at the price of the refresh count, bought
// offers marked; an ad refresh raises no refresh count.
TEST_F(MarketWindowsTest, ShopRefreshesByGemsAndMarksBoughtOffers)
{
    SetProps(PropsType::Gem, 20);
    ASSERT_NE(Enter(), nullptr);
    TapTab(2);
    const std::size_t offers = Market().ShopItems.size();
    for (std::size_t i = 0; i < 8; ++i)
    {
        EXPECT_EQ(Shows("Shop/Product" + std::to_string(i)), i < offers) << i;
    }
    EXPECT_EQ(TextOf("Shop/BtnRefreshGem/RefreshGem"), "0") << "the first refresh of a day is free";
    TapHud("Shop/BtnRefreshGem");
    EXPECT_EQ(Market().RefreshShopCount, 1);
    EXPECT_EQ(TextOf("Shop/BtnRefreshGem/RefreshGem"), "20");
    TapHud("Shop/BtnRefreshGem");
    EXPECT_EQ(Market().RefreshShopCount, 2) << "exactly the price";
    EXPECT_EQ(Props(PropsType::Gem), BigInteger(0));
    EXPECT_EQ(TextOf("Shop/BtnRefreshGem/RefreshGem"), "50");
    EXPECT_EQ(HudNode("Shop/BtnRefreshGem/RefreshGem").GetComponent<Platform::Text>()->GetColor(), Platform::Color(1, 0, 0));
    tips.clear();
    TapHud("Shop/BtnRefreshGem");
    EXPECT_EQ(Market().RefreshShopCount, 2) << "too few gems: refused";
    EXPECT_EQ(tips.size(), 1u);

    const int price = Market().ShopItems[0].Item3;
    Give(PropsType::MarketPoint, price);
    TapHud("Shop/Product0/BtnPrice");
    EXPECT_TRUE(Market().ShopItems[0].Item4);
    EXPECT_TRUE(Shows("Shop/Product0/Bought"));
    EXPECT_FALSE(Shows("Shop/Product1/Bought"));
}

// A developer build's keys: K zeroes bought double time, stops its countdown (so the zero holds) and
// saves; A logs the real amounts.
TEST_F(MarketWindowsTest, DeveloperKeysActInADeveloperBuildOnly)
{
    Platform::GameObject& settings = Platform::GameObject::Create("Settings");
    settings.AddComponent<Base::GlobalSetting>().IsDevMode = true;
    std::vector<std::string> logs;
    const int hook = Platform::Log::AddHook([&](std::string_view text, std::string_view, Platform::LogType)
                                            { logs.emplace_back(text); });
    Market().DoubleRewardsTime = 100;
    ASSERT_NE(Enter(), nullptr);
    EXPECT_TRUE(Hud()->DoubleTimeRunning());
    for (Platform::KeyCode key : {Platform::KeyCode::K, Platform::KeyCode::A})
    {
        Platform::Input::PressKey(key);
        Frame();
        Platform::Input::ReleaseKey(key);
        Frame();
    }
    EXPECT_EQ(Market().DoubleRewardsTime, 0);
    EXPECT_FALSE(Hud()->DoubleTimeRunning());
    Seconds(3);
    EXPECT_EQ(Market().DoubleRewardsTime, 0) << "the stopped countdown writes nothing back";
    EXPECT_TRUE(Shows("BtnDoubleReward/Gray"));
    EXPECT_NE(std::find(logs.begin(), logs.end(), "UIMarketCoin=100 UIMarketPoint=0"), logs.end());
    Platform::Log::RemoveHook(hook);
    Platform::GameObject::DestroyImmediate(&settings);
}

// Broken design data never indexes out of range nor divides by zero: an empty StarLevel shows a
// full bar, an empty RefreshShopCost refuses the gem refresh, a quest target of 0 reads complete,
// and an offer of a prop without a row hides its cell; each is logged.
TEST_F(MarketWindowsTest, BrokenDesignDataIsLoggedAndShownSafely)
{
    std::vector<std::string> warnings;
    const int hook = Platform::Log::AddHook(
        [&](std::string_view text, std::string_view, Platform::LogType type)
        {
            if (type == Platform::LogType::Warning)
            {
                warnings.emplace_back(text);
            }
        });
    auto& bench = const_cast<Cfg::Market::CfgMarketWorkbench&>(*Cfg::Market::TbMarketWorkbench::Instance()->GetOrDefault(0));
    bench.StarLevel.clear();
    auto& base = const_cast<Cfg::Market::CfgMarketBase&>(Cfg::Market::TbMarketBase::Instance()->Data());
    base.RefreshShopCost.clear();
    auto& quest = const_cast<Cfg::Market::CfgMarketQuest&>(*Cfg::Market::TbMarketQuest::Instance()->GetOrDefault(1));
    quest.TargetValue = 0;
    Market().WorkbenchDatas[0] = {1, 1};
    Market().ShopItems[0].Item1 = 999999;
    ASSERT_NE(Enter(), nullptr);

    TapWorkbench(0);
    ASSERT_TRUE(Frame("SubWorkbenchUpgrade").ActiveSelf());
    EXPECT_FLOAT_EQ(HudNode("SubWorkbenchUpgrade/Frame/ProgressBar").GetComponent<Platform::Slider>()->Value(), 1.0f);
    EXPECT_FALSE(Shows("SubWorkbenchUpgrade/Frame/StarBg0"));
    TapHud("SubWorkbenchUpgrade/Mask");
    Seconds(0.5);

    TapTab(1);
    Platform::GameObject* cell = Cell("TaskList", 1);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->GetTransform().Find("Light")->GetGameObject().ActiveSelf()) << "a target of 0 is reached";
    EXPECT_FLOAT_EQ(cell->GetTransform().Find("Bar/Fill")->GetGameObject().GetRectTransform()->SizeDelta().x, 404.0f);

    Seconds(0.3);
    TapTab(2);
    EXPECT_FALSE(Shows("Shop/Product0")) << "its prop has no row";
    EXPECT_TRUE(Shows("Shop/Product1"));
    const int count = Market().RefreshShopCount;
    TapHud("Shop/BtnRefreshGem");
    EXPECT_EQ(Market().RefreshShopCount, count);
    Platform::Log::RemoveHook(hook);
    for (const char* expected : {"has no StarLevel", "has the target 0", "that TbProps lacks", "has no RefreshShopCost"})
    {
        EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(),
                                [&](const std::string& w) { return w.find(expected) != std::string::npos; }))
            << expected;
    }
}

}  // namespace
}  // namespace Ostrand::UI::Testing
