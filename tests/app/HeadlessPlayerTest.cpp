// The headless player over real windows: it reads what is on top, waits a person's pause in game
// time, taps through the raycaster with one pointer event a frame, and counts only taps that reached
// their control.
#include "../ui/WindowFixture.h"

#include "app/HeadlessPlayer.h"
#include "core/data/DataMgrCore.h"
#include "core/events/UIControlEvents.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "sdk/SdkMgr.h"
#include "ui/shell/UIFlyChest.h"
#include "config/equipment/CfgEquipmentEnhance.h"
#include "progression/DataMgrEquipmentEnhance.h"
#include "ui/hero/UIEquipmentEnhance.h"
#include "ui/hero/UINewLevelEquipments.h"
#include "config/global/CfgProps.h"
#include "config/output/CfgAdConfig.h"
#include "config/purchase/CfgShopItem.h"
#include "ui/shell/UICommAdTip.h"
#include "ui/shell/UICommGet.h"
#include "core/events/GuideTaskEvents.h"
#include "ui/shell/UniWindowHelper.h"
#include "ui/shop/UIShop.h"
#include "config/global/CfgCommon.h"
#include "core/data/LocalDataMgr.h"
#include "ui/shell/UIMain.h"
#include "ui/shell/UIMainTab.h"
#include "ui/shell/UIPowerModel.h"
#include "ui/shell/UIStageFailedTips.h"
#include "ui/shell/UITips.h"
#include "config/relic/CfgRelic.h"
#include "config/relic/CfgRelicEnhance.h"
#include "ui/growth/UIRelic.h"
#include "ui/growth/UIRelicSelect.h"
#include "liveops/DataMgrShop.h"
#include "minigames/MineMgr.h"
#include "ui/minigames/UIMineGame.h"
#include "progression/DataMgrPet.h"
#include "ui/hero/UIPet.h"
#include "ui/hero/UIPlayerDeco.h"
#include "ui/shell/UIMenu.h"
#include "ui/hero/UIPetInfo.h"
#include "ui/hero/UIPropUpGradle.h"
#include "core/record/MarketRecords.h"
#include "core/util/TimeHelper.h"
#include "ui/shell/UIFloat.h"
#include "ui/shop/UIPassCard.h"
#include "minigames/DataMgrGameMarket.h"
#include "minigames/GameMarketMgr.h"
#include "minigames/MarketLayoutKinds.h"
#include "ui/market/UIGameMarketMain.h"
#include "progression/DataMgrAd.h"
#include "config/global/CfgGuideStep.h"
#include "ui/shell/UIGuide.h"

namespace Ostrand::UI::Testing
{
namespace
{

using App::HeadlessPlayer;

struct PlayerPopupComps
{
    Platform::RectTransform* mTransroot = nullptr;
    Platform::Button* mBtnClose = nullptr;
    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransroot", mTransroot);
        v.Field("mBtnClose", mBtnClose);
    }
};

// A popup no move claims, closed by its close button.
class PlayerPopup final : public Platform::UIWindowOf<PlayerPopupComps>
{
public:
    static constexpr int Layer = 10000;
    static constexpr bool FullScreen = false;

protected:
    void OnCreate() override
    {
        Comps.mBtnClose->OnClick().AddListener([this] { Platform::WindowStack::Current()->CloseWindow(WindowName()); });
    }
};

struct PlayerMaskComps
{
    Platform::Image* mImgMask = nullptr;  // the root: a picture over the whole screen
    template <class V>
    void Visit(V& v)
    {
        v.Field("mImgMask", mImgMask);
    }
};

// An overlay on the waiting overlay's layer that takes every touch.
class PlayerMask final : public Platform::UIWindowOf<PlayerMaskComps>
{
public:
    static constexpr int Layer = 21000;
    static constexpr bool FullScreen = false;
};

constexpr HeadlessPlayer::Timing Timing{1.0, 0.5, 3};

class HeadlessPlayerTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        m_Player = std::make_unique<HeadlessPlayer>(Events(), Timing, [this](const std::string& line)
                                                    { m_Said.push_back(line); });
        m_LogHook = Platform::Log::AddHook(
            [this](std::string_view text, std::string_view, Platform::LogType type)
            {
                if (type == Platform::LogType::Warning && text.find("Player: ") == 0)
                {
                    m_Warnings.emplace_back(text);
                }
            });
        Stack().Register<PlayerPopup>();
        Stack().Register<PlayerMask>();
    }
    void TearDown() override
    {
        Platform::Log::RemoveHook(m_LogHook);
        m_Player.reset();
        WindowTest::TearDown();
    }

    double Now() const { return m_Engine->GetTime().UnscaledTime(); }
    // One runner frame: the tick, then the player's look.
    void Play()
    {
        Frame();
        m_Player->Look(Now());
    }
    void PlaySeconds(double seconds)
    {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i)
        {
            Play();
        }
    }

    std::unique_ptr<HeadlessPlayer> m_Player;
    std::vector<std::string> m_Said;
    std::vector<std::string> m_Warnings;
    int m_LogHook = 0;
};

TEST_F(HeadlessPlayerTest, APopupOnTopIsClosedAfterAPauseWithDownAndUpOnTwoFrames)
{
    ASSERT_NE(Open<PlayerPopup>(), nullptr);
    const double shown = Now();
    double downAt = -1;
    for (int frame = 0; frame < 120 && Stack().HasWindow<PlayerPopup>(); ++frame)
    {
        Play();
        if (Platform::Input::TouchCount() > 0 && downAt < 0)
        {
            downAt = Now();
            // The down alone does not close it: the up comes on the next frame.
            EXPECT_TRUE(Stack().HasWindow<PlayerPopup>());
            Play();
            EXPECT_FALSE(Stack().HasWindow<PlayerPopup>()) << "the up of the tap";
        }
    }
    ASSERT_GE(downAt, 0) << "the player never touched the screen";
    EXPECT_GE(downAt - shown, Timing.Pause - 1e-9);
    EXPECT_LT(downAt - shown, Timing.Pause + 0.2);
    EXPECT_EQ(m_Player->Played(), "close:1");
    EXPECT_TRUE(m_Said.empty());
    EXPECT_FALSE(m_Player->HoldsRealTime());
}

TEST_F(HeadlessPlayerTest, PowerSavingIsLeftByADragOverFramesAndTheFailedTipsAreClosed)
{
    UIPowerModel* power = Open<UIPowerModel>();
    ASSERT_NE(power, nullptr);
    int downs = 0, frames = 0;
    float highest = 0;
    bool wasDown = false;
    for (; frames < 10 * 60 && Stack().HasWindow<UIPowerModel>(); ++frames)
    {
        Play();
        const bool down = Platform::Input::TouchCount() > 0;
        downs += down && !wasDown ? 1 : 0;
        wasDown = down;
        highest = std::max(highest, power->Comps.mSliderProgress->Value());
    }
    EXPECT_FALSE(Stack().HasWindow<UIPowerModel>());
    EXPECT_EQ(downs, 1) << "one press, its moves over the next frames, one release";
    EXPECT_FLOAT_EQ(highest, 1.0f);
    EXPECT_EQ(m_Player->Played(), "leave_power_saving:1");

    ASSERT_NE(Open<UIStageFailedTips>(), nullptr);
    PlaySeconds(3);
    EXPECT_FALSE(Stack().HasWindow<UIStageFailedTips>());
    EXPECT_EQ(m_Player->Played(), "close_failed_tips:1,leave_power_saving:1");
}

TEST_F(HeadlessPlayerTest, TheTabBarOnTopIsNoPopupToClose)
{
    Stack().Register<UIMainTab>();
    ASSERT_NE(Open<UIMainTab>(), nullptr);
    PlaySeconds(5);
    EXPECT_TRUE(Stack().HasWindow<UIMainTab>());
    EXPECT_EQ(m_Player->Played(), "");
    EXPECT_EQ(Platform::Input::TouchCount(), 0);
}

TEST_F(HeadlessPlayerTest, TapsAMaskTakesAreNotCountedAndThePlayerGivesWayOnceUntilTheWindowsChange)
{
    ASSERT_NE(Open<PlayerPopup>(), nullptr);
    ASSERT_NE(Open<PlayerMask>(), nullptr);
    PlaySeconds(10);
    EXPECT_TRUE(Stack().HasWindow<PlayerPopup>());
    EXPECT_EQ(m_Player->Played(), "");
    ASSERT_EQ(m_Warnings.size(), 1u);
    EXPECT_NE(m_Warnings[0].find("3 taps of \"close\""), std::string::npos) << m_Warnings[0];
    EXPECT_NE(m_Warnings[0].find("\"PlayerMask\""), std::string::npos) << m_Warnings[0];

    Stack().CloseWindow<PlayerMask>();
    PlaySeconds(2);
    EXPECT_FALSE(Stack().HasWindow<PlayerPopup>());
    EXPECT_EQ(m_Player->Played(), "close:1");
    EXPECT_EQ(m_Warnings.size(), 1u);
}

TEST_F(HeadlessPlayerTest, MovesTurnedOffLeaveTheirWindowsAlone)
{
    struct Case
    {
        std::vector<std::string> off;
        bool closed;
    };
    const Case cases[] = {
        {{"AnyPopup"}, false},
        {{"all"}, false},
        {{"UITips", "PatchWindow"}, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.off.front());
        HeadlessPlayer player(Events(), Timing, [](const std::string&) {});
        player.TurnOff(c.off);
        ASSERT_NE(Open<PlayerPopup>(), nullptr);
        for (int i = 0; i < 180; ++i)
        {
            Frame();
            player.Look(Now());
        }
        EXPECT_EQ(!Stack().HasWindow<PlayerPopup>(), c.closed);
        EXPECT_EQ(player.Played(), c.closed ? "close:1" : "");
        Stack().CloseWindow<PlayerPopup>();
        Frames(2);
    }
    EXPECT_TRUE(HeadlessPlayer::IsMoveWindowName("UIShop"));
    EXPECT_TRUE(HeadlessPlayer::IsMoveWindowName("all"));
    EXPECT_FALSE(HeadlessPlayer::IsMoveWindowName("UIShopp"));
}

TEST_F(HeadlessPlayerTest, AConfirmDialogIsReadOutOnceAndAnsweredAfterTheDelayOnlyARetryHoldsRealTime)
{
    Stack().Register<UITips>();
    ASSERT_NE(Open<UITips>(), nullptr);
    struct Case
    {
        std::string title;
        std::string tips;
        bool holds;
    };
    const Case cases[] = {
        {"Notice", "Go on?", false},
        {Game::L10nHelper::GetLanguage(Game::DataMgrCore::NetFailedTitleId), "Go on?", true},
        // The login's server-state question when its request got no answer.
        {"", Game::L10nHelper::GetLanguage(20103), true},
        {"", "The server is not open yet.", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.title + " / " + c.tips);
        m_Said.clear();
        PlaySeconds(1);  // the rest after the last answer
        int confirmed = 0;
        Game::ShowComfirmTipsEvent::SendEventMessage(c.title, c.tips, [&confirmed] { ++confirmed; }, false,
                                                      false);
        const double shown = Now();
        double answered = -1;
        bool held = false;
        for (int frame = 0; frame < 180 && answered < 0; ++frame)
        {
            Play();
            if (confirmed > 0)
            {
                answered = Now();
            }
            else if (!m_Said.empty())
            {
                held = held || m_Player->HoldsRealTime();
            }
        }
        EXPECT_EQ(held, c.holds);
        EXPECT_EQ(m_Said, (std::vector<std::string>{"confirm: " + c.tips}));
        ASSERT_GE(answered, 0);
        EXPECT_GE(answered - shown, Timing.AnswerDelay);
        // The tap takes two frames and the dialog's closing animation runs before its action.
        EXPECT_LT(answered - shown, Timing.AnswerDelay + 0.5);
        EXPECT_EQ(confirmed, 1);
        PlaySeconds(2);
        EXPECT_EQ(confirmed, 1);
        EXPECT_FALSE(m_Player->HoldsRealTime());
    }
    EXPECT_EQ(m_Player->Played(), "confirm:4");
}

// A window that asked for an ad, counting what it was paid.
struct PlayerAdAsker : IAdAction
{
    int Paid = 0;
    void OnAdReward(Cfg::AdType) override { ++Paid; }
};

TEST_F(HeadlessPlayerTest, TheRewardPopupIsClaimedOnceItsButtonShowsAndTheAdPromptTakesTheAd)
{
    const Cfg::Global::CfgProps* gold = Cfg::Global::TbProps::Instance()->GetOrDefault(1);
    ASSERT_NE(gold, nullptr);
    UICommGet* popup = Open<UICommGet>({Game::RewardList{{gold, Platform::BigInteger(5)}}});
    ASSERT_NE(popup, nullptr);
    // Nothing is tapped while the rewards appear: the claim button is not there yet.
    Play();
    EXPECT_FALSE(popup->Comps.mBtngetReward->GetGameObject().ActiveInHierarchy());
    PlaySeconds(3);
    EXPECT_FALSE(Stack().HasWindow<UICommGet>());

    // With the remove-ads item the prompt pays at once, so the take needs no video.
    auto& bought = Record().ShopData.emplace().ShopTimes.emplace();
    for (const Cfg::Purchase::CfgShopItem* item : Cfg::Purchase::TbShopItem::Instance()->DataList())
    {
        if (item->Page == Cfg::ShopItemPage::Special)
        {
            bought[item->Id] = 0;
        }
    }
    PlayerAdAsker asker;
    const auto* row = Cfg::Output::TbAdConfig::Instance()->GetByAdType(Cfg::AdType::Mail);
    ASSERT_NE(Open<UICommAdTip>({static_cast<IAdAction*>(&asker), row}), nullptr);
    PlaySeconds(3);
    EXPECT_FALSE(Stack().HasWindow<UICommAdTip>());
    EXPECT_EQ(asker.Paid, 1);
    EXPECT_EQ(m_Player->Played(), "claim_reward:1,get_ad:1");
    EXPECT_TRUE(m_Warnings.empty());
}

}  // namespace

}  // namespace Ostrand::UI::Testing

namespace Ostrand::UI::Testing
{

TEST_F(HeadlessPlayerTest, TheFlyingChestIsTakenByAd)
{
    m_Engine->Singletons().CreateSingleton<Game::SdkMgr>(
        0, std::any(Game::SdkMgr::DefaultSdkFactory((m_Dir / "analytics.jsonl").string())));
    Cfg::Drops drop;
    drop.DropsId = 39;  // gems
    drop.Num = 5;
    const Platform::BigInteger gems = m_Data->GetPropsNum(Cfg::PropsType::Gem, 0);
    ASSERT_NE(Open<UIFlyChest>({FlyChestDrop{drop, 31}}), nullptr);
    for (int frame = 0; frame < 300 && Stack().HasWindow<UIFlyChest>(); ++frame)
    {
        Play();
    }
    EXPECT_FALSE(Stack().HasWindow<UIFlyChest>());
    EXPECT_EQ(m_Player->Played(), "fly_chest_ad:1");
    EXPECT_EQ(m_Data->GetPropsNum(Cfg::PropsType::Gem, 0), gems + 5);
}

// The main task is claimed once its circle shows complete; a task in progress is followed only where
// its go leads: not a battle task, not a locked tab, not a tab already open.
TEST_F(HeadlessPlayerTest, TheMainTaskIsClaimedWhenCompleteAndFollowedOnlyWhereItsGoLeads)
{
    Record().MainStageId = 3;  // task 1, the second stage, is passed
    m_Player->TurnOff({"UIMainTab", "UIShop"});  // the shop's moves are played apart
    ASSERT_NE(Open<UIMainTab>(), nullptr);
    ASSERT_NE(Open<UIMain>(), nullptr);
    PlaySeconds(4);
    EXPECT_EQ(Record().AssignmentData->Id, 2);
    EXPECT_EQ(m_Player->Played(), "claim_task:1");

    // Enemies to defeat and tiles to dig in the locked mine: nothing to tap.
    for (int task : {2, 17})
    {
        Record().AssignmentData->Id = task;
        Game::AssignmentChange::SendEventMessage();
        PlaySeconds(4);
        EXPECT_EQ(m_Player->Played(), "claim_task:1") << task;
    }

    // A summon opens the shop once; the open shop is not asked for again.
    Record().AssignmentData->Id = 11;
    Game::AssignmentChange::SendEventMessage();
    PlaySeconds(6);
    EXPECT_TRUE(Stack().HasWindow<UIShop>());
    EXPECT_EQ(m_Player->Played(), "claim_task:1,task_go:1");

    // Back on the battle with the task still open: its go is not followed a second time.
    UniWindowHelper::CloseWindow<UIShop>();
    PlaySeconds(10);
    EXPECT_FALSE(Stack().HasWindow<UIShop>());
    EXPECT_EQ(m_Player->Played(), "claim_task:1,task_go:1");
}

}  // namespace Ostrand::UI::Testing

namespace Ostrand::UI::Testing
{

// Over the main screen with skills open and an ad site on offer: the player turns automatic casting
// on and buys the site through the ad prompt, each once.
TEST_F(HeadlessPlayerTest, OnTheMainScreenAutoCastingIsTurnedOnAndTheAdSkillSiteBoughtOnce)
{
    Record().MaxMainStageId = 30;
    m_Player->TurnOff({"UIMainTab", "UIShop"});  // the shop's moves are played apart
    Record().SkillData.emplace().UnlockedSkillSiteCount = 2;
    auto& common = const_cast<Cfg::Global::CfgCommon&>(Cfg::Global::TbCommon::Instance()->Data());
    ASSERT_EQ(common.SkillSiteAdLockCfgs.size(), 1u);
    common.SkillSiteAdLockCfgs[0].FrontId = 2;
    const int adId = common.SkillSiteAdLockCfgs[0].LockParams.at(0);
    Record().ShopData.emplace().ShopTimes.emplace()[1030] = 1;  // the remove-ads item: paid at once
    Stack().Register<UIMainTab>();
    ASSERT_NE(Open<UIMain>(), nullptr);
    ASSERT_NE(Open<UIMainTab>(), nullptr);
    PlaySeconds(12);
    // The speed-up is open at this stage too: its first use is free. So is the wheel: it is visited
    // once and spun for free, its reward claimed, then spun once for gems.
    EXPECT_EQ(m_Player->Played(), "claim_reward:1,get_ad:1,wheel_free_spin:1,wheel_paid_spin:1,auto_skill:1,"
                                  "buy_skill_site:1,speed_up:1,open_wheel:1");
    EXPECT_EQ(Game::LocalDataMgr::Instance()->GetInt(UIMain::AutoSkillKey, 0, false), 1);
    ASSERT_TRUE(Record().AdData && Record().AdData->SeeTotals);
    EXPECT_EQ(Record().AdData->SeeTotals->at(adId), 1);
    EXPECT_TRUE(m_Warnings.empty());
}

TEST_F(HeadlessPlayerTest, MainPagePopupsUnderTheTabBarAreUsedTopmostFirstAndTheEnhanceIsHeldWhileAffordable)
{
    Stack().Register<UIMainTab>();
    ASSERT_NE(Open<UIMainTab>(), nullptr);
    // Gold for five levels of the first stat, shown.
    auto* table = Cfg::Equipment::TbEquipmentEnhance::Instance();
    Platform::BigInteger five;
    for (int level = 1; level <= 5; ++level)
    {
        five += table->GetOrDefault(Cfg::StatsType::ATK, level)->Cost;
    }
    const Platform::BigInteger held = m_Data->GetPropsNum(Cfg::PropsType::Gold, 0);
    m_Data->HandlePropsDelta(Cfg::PropsType::Gold, five - held, 0, false, Game::PropsDeltaType::None);
    m_Data->SetUIResNum(true, five - m_Data->UIGoldNum);
    ASSERT_NE(Open<UIEquipmentEnhance>(), nullptr);
    ASSERT_NE(Open<UINewLevelEquipments>({Cfg::EquipmentType::Weapon, 0, 1}), nullptr);

    double downAt = -1, longest = 0;
    for (int frame = 0; frame < 20 * 60 && Stack().HasWindow<UIEquipmentEnhance>(); ++frame)
    {
        Play();
        if (Platform::Input::TouchCount() > 0 && downAt < 0)
        {
            downAt = Now();
        }
        else if (Platform::Input::TouchCount() == 0 && downAt >= 0)
        {
            longest = std::max(longest, Now() - downAt);
            downAt = -1;
        }
    }
    EXPECT_FALSE(Stack().HasWindow<UINewLevelEquipments>());
    EXPECT_FALSE(Stack().HasWindow<UIEquipmentEnhance>());
    EXPECT_EQ(m_Player->Played(), "use_new_equipment:1,hold_enhance:1,close_enhance:1");
    EXPECT_GE(longest, 3.0 - 1e-9) << "one hold of three seconds";
    const auto* enhance = dynamic_cast<Game::DataMgrEquipmentEnhance*>(m_Data);
    EXPECT_EQ(enhance->GetEquipmentEnhanceStatsLevel(Cfg::StatsType::ATK), 6);
}

// The relics page under the tab bar: coins for the first relic and one level of it. The relic is
// drawn, its popup closed, its class opened, the relic equipped and held up a level, the detail
// closed; then nothing is left to do.
TEST_F(HeadlessPlayerTest, TheRelicIsDrawnEquippedAndHeldUpALevelWhileTheCoinsCoverIt)
{
    Stack().Register<UIMainTab>();
    ASSERT_NE(Open<UIMainTab>(), nullptr);
    const Cfg::Relic::CfgRelic& first = *Cfg::Relic::TbRelic::Instance()->DataList().front();
    const Platform::BigInteger coins =
        first.Cost + Cfg::Relic::TbRelicEnhance::Instance()->GetOrDefault(first.Class, 2)->Cost;
    m_Data->HandlePropsDelta(Cfg::PropsType::RelicCoin, coins, 0, false, Game::PropsDeltaType::None);
    ASSERT_NE(Open<UIRelic>({true}), nullptr);

    PlaySeconds(40);
    EXPECT_EQ(m_Player->Played(), "draw_relic:1,close_new_relic:1,open_relic_class:1,equip_relic:1,"
                                  "hold_enhance_relic:1,close_relic_select:1");
    EXPECT_FALSE(Stack().HasWindow<UIRelicSelect>());
    EXPECT_EQ(Record().RelicData->UsingRelicIds[std::size_t(first.Class)], first.Id);
    EXPECT_EQ(Record().RelicData->RelicLevel.at(first.Id), 2);
    EXPECT_EQ(m_Data->GetPropsNum(Cfg::PropsType::RelicCoin, 0), Platform::BigInteger(0));
}

TEST_F(HeadlessPlayerTest, InTheMineTheDrillAndBombAreTappedOnceThenAutoDigSpendsThePickaxesAndThePlayerLeaves)
{
    Record().MaxMainStageId = 14;
    Record().ShopData.emplace().Shops.emplace()[Game::DataMgrShop::VipCardId] = 1;
    UIMineGame* screen = Open<UIMineGame>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return screen->MineController() && screen->MineController()->Board(); }));
    Mine::MineMgr* mine = screen->MineController();
    const int depth = mine->Board()->Row;
    for (int frame = 0; frame < 120 * 60 && Stack().HasWindow<UIMineGame>(); ++frame)
    {
        Play();
    }
    EXPECT_FALSE(Stack().HasWindow<UIMineGame>());
    const auto count = [this](const std::string& move) {
        const std::string played = "," + m_Player->Played() + ",";
        const auto at = played.find("," + move + ":");
        return at == std::string::npos ? 0 : std::stoi(played.substr(at + move.size() + 2));
    };
    // Drill, bomb, then the pickaxe again; a dig with each of the first two; the pickaxes go by
    // auto-dig (and by hand, those it digs up).
    EXPECT_EQ(count("mine_tool"), 3) << m_Player->Played();
    EXPECT_GE(count("mine_dig"), 2) << m_Player->Played();
    EXPECT_EQ(count("mine_auto"), 1) << m_Player->Played();
    EXPECT_EQ(count("auto_dig_start"), 1) << m_Player->Played();
    EXPECT_EQ(count("mine_leave"), 1) << m_Player->Played();
    EXPECT_EQ(m_Data->GetPropsNum(Cfg::PropsType::Pickaxe, 0).ToInt32(), 0);
    EXPECT_GE(mine->Board()->Row, depth + 30);
    EXPECT_TRUE(m_Warnings.empty());
    // The scene lies beside the windows: it goes while the engine runs.
    Platform::GameObject::Destroy(screen->MineScene());
    Frames(2);
}

TEST_F(HeadlessPlayerTest, OnThePetTabOwnedPetsArePlacedOneIsLevelledInItsInformationThenAllAndTheTabIsLeft)
{
    Record().MaxMainStageId = 20;
    Record().PetData.emplace();
    Record().PetData->UnlockedPetSiteCount = 2;
    for (int pet : {1, 2, 3})
    {
        m_Data->HandlePropsDelta(Cfg::PropsType::Pet, Platform::BigInteger(pet == 1 ? 7 : pet == 2 ? 3 : 1), pet, false,
                                 Game::PropsDeltaType::None);
    }
    Stack().Register<UIMainTab>();
    ASSERT_NE(Open<UIMainTab>(), nullptr);
    // The tab bar opens the page, as its pet tab does.
    Game::OpenMainTabUIEvent::SendEventMessage(UIMainTab::Tab_Pet, 0, std::any{});
    ASSERT_TRUE(FramesUntil([&] { return Stack().HasWindow<UIPet>(); }));
    for (int frame = 0; frame < 30 * 60 && m_Player->Played().find("close_pets") == std::string::npos; ++frame)
    {
        Play();
    }
    Frames(2);
    EXPECT_FALSE(Stack().HasWindow<UIPropUpGradle>());
    EXPECT_FALSE(Stack().HasWindow<UIPet>());
    // Listed in the table's order.
    EXPECT_EQ(m_Player->Played(), "close_upgrade_result:1,place_pet:2,open_pet_info:1,upgrade_all_pets:1,close_pets:1,"
                                  "level_pet:1,close_pet_info:1");
    EXPECT_EQ(Record().PetData->UsingPetIds, (std::vector<int>{1, 2, 0, 0, 0}));
    const auto& pets = *dynamic_cast<Game::DataMgrPet*>(m_Data);
    EXPECT_EQ(pets.GetPetLevel(1), 4);
    EXPECT_EQ(pets.GetPetLevel(2), 2);
    EXPECT_EQ(pets.GetPetLevel(3), 1);
}

// A second head owned: the side menu's decorations open, the head is picked and worn once, and the
// window is closed; the first head is not worn back.
TEST_F(HeadlessPlayerTest, AnOwnedHeadIsWornOnceFromTheSideMenusDecorations)
{
    m_Data->HandlePropsDelta(5302, Platform::BigInteger(1), false, Game::PropsDeltaType::None);
    ASSERT_NE(Open<UIMenu>(), nullptr);
    PlaySeconds(20);
    EXPECT_EQ(m_Player->Played(), "open_decorations:1,pick_head:1,wear_head:1,close_decorations:1");
    EXPECT_EQ(Record().PlayerDecoData->UsingHeadId, 5302);
    EXPECT_FALSE(Stack().HasWindow<UIPlayerDeco>());
}

}  // namespace Ostrand::UI::Testing

namespace Ostrand::UI::Testing
{

// The market, entered the game's way on a record past its stage: the player collects the offline
// coins, buys the affordable abilities, claims the complete quest, upgrades a workbench by holding
// in its frame and leaves by the leave tab, every step a tap (the workbench through the market
// camera).
TEST_F(HeadlessPlayerTest, InTheMarketThePlayerBuysClaimsUpgradesCollectsAndLeaves)
{
    GameMarket::RegisterMarketLayoutKinds();
    auto* market = m_Engine->Singletons().CreateSingleton<GameMarket::GameMarketMgr>();
    Record().MaxMainStageId = 25;
    m_Unlocks->CheckSystemNewUnlock();
    Frame();
    ASSERT_TRUE(Record().GameMarketData);
    Game::GameMarketData& saved = *Record().GameMarketData;
    saved.WorkbenchDatas[0] = {3, 1};  // quest 1 done
    saved.OfflineStartTime = Game::TimeHelper::GetTimeStamp() - 3600;
    m_Data->HandlePropsDelta(Cfg::PropsType::MarketCoin, Platform::BigInteger(10000), 0, false, Game::PropsDeltaType::None);
    const auto* rules = dynamic_cast<Game::DataMgrGameMarket*>(m_Data);
    const Platform::BigInteger before = m_Data->GetPropsNum(Cfg::PropsType::MarketCoin, 0);

    market->Enter();
    ASSERT_TRUE(FramesUntil([&] { return Stack().HasWindow<UIGameMarketMain>() && market->LogicUpdating(); }));
    for (int frame = 0; frame < 180 * 60 && Stack().HasWindow<UIGameMarketMain>(); ++frame)
    {
        Play();
    }
    EXPECT_FALSE(Stack().HasWindow<UIGameMarketMain>());
    EXPECT_FALSE(market->LogicUpdating()) << "left by the leave tab";
    const std::string played = m_Player->Played();
    for (const char* move : {"market_collect_offline:1", "market_buy_ability:", "market_quest_tab:", "market_claim_quest:",
                             "market_tap_workbench:", "market_hold_upgrade:", "market_leave:1"})
    {
        EXPECT_NE(played.find(move), std::string::npos) << move << " in " << played;
    }
    EXPECT_TRUE(rules->OwnedMarketAbility(1));
    EXPECT_TRUE(rules->HasGotMarketQuestRewards(1));
    EXPECT_GT(rules->GetWorkbenchLevel(0), 3);
    EXPECT_GT(saved.OfflineStartTime, Game::TimeHelper::GetTimeStamp() - 3600) << "the offline coins were taken";
    EXPECT_NE(m_Data->GetPropsNum(Cfg::PropsType::MarketCoin, 0), before);
    EXPECT_TRUE(m_Warnings.empty()) << m_Warnings.front();
}

}  // namespace Ostrand::UI::Testing

namespace Ostrand::UI::Testing
{
namespace
{

TEST_F(HeadlessPlayerTest, TheHubIsOpenedTheCrystalsFedByAHoldAndTheHubLeftOnceNothingIsLeft)
{
    Record().MaxMainStageId = 4;  // the leaders open with the role skill
    m_Data->HandlePropsDelta(Cfg::PropsType::Crystal, Platform::BigInteger(3), 0, false, Game::PropsDeltaType::None);
    // No crystal ad left today: once the crystals are fed there is nothing to do in the hub.
    auto* ads = dynamic_cast<Game::DataMgrAd*>(m_Data);
    const Cfg::Output::CfgAdConfig* cfg = nullptr;
    int day = 0, total = 0, next = 0;
    ASSERT_TRUE(ads->GetAd(Cfg::AdType::LeaderExp, cfg, day, total, next));
    (*Record().AdData->SeeDays)[cfg->Id] = cfg->AdTimesLimit;
    const int leader = Record().LeaderId;
    Stack().Register<UIMainTab>();
    ASSERT_NE(Open<UIMainTab>(), nullptr);
    ASSERT_NE(Open<UIMain>(), nullptr);

    PlaySeconds(60);
    const std::string played = m_Player->Played();
    for (const char* move : {"open_hub:1", "open_leaders:1", "leader_feed_hold:1", "leader_close:1", "leave_hub:1"})
    {
        EXPECT_NE(played.find(move), std::string::npos) << move << " in " << played;
    }
    EXPECT_EQ(played.find("leader_crystal_ad"), std::string::npos);
    EXPECT_EQ(m_Data->GetPropsNum(Cfg::PropsType::Crystal, 0).ToInt32(), 0);
    EXPECT_EQ(Record().Leaders[leader].Value, 3 * Cfg::Global::TbCommon::Instance()->Data().CrystalExp);
    EXPECT_FALSE(UniWindowHelper::HasWindow("Ostrand.UI.UISlimeTab"));
    EXPECT_FALSE(UniWindowHelper::HasWindow("Ostrand.UI.UILeaderSelect"));
}

}  // namespace
}  // namespace Ostrand::UI::Testing

namespace Ostrand::UI::Testing
{

// A main guide's speech and then its hole over the complete task: the player reads and taps on,
// taps the hole (which claims the task), and plays nothing else while the step's mask is up.
TEST_F(HeadlessPlayerTest, AMainGuidesDialogAndHoleAreTappedAndNothingElsePlaysUnderThem)
{
    Record().MainStageId = 3;  // task 1 is complete: its claim would be the main screen's move
    m_Player->TurnOff({"UIMainTab", "UIShop"});
    ASSERT_NE(Open<UIMainTab>(), nullptr);
    ASSERT_NE(Open<UIMain>(), nullptr);
    auto step = [](int id, Cfg::GuideActionType type, std::vector<std::string> params)
    {
        Cfg::Global::CfgGuideStep row;
        row.Id = id;
        row.GuideId = 1;
        row.ActionType = type;
        row.ActionParams = std::move(params);
        return row;
    };
    const Cfg::Global::CfgGuideStep speech =
        step(101, Cfg::GuideActionType::Dialog, {"1", "0", "0", "", "talk", "1", "95001"});
    const Cfg::Global::CfgGuideStep hole = step(
        103, Cfg::GuideActionType::MaskDialogClick,
        {"1", "0", "0", "", "talk", "1", "95004", "1.5", "0", "1", "UIMain/mBtnAssignment"});
    std::vector<int> over;
    Platform::ListenerGroup listeners;
    listeners.Add<Game::GuideStepOverEvent>([&over](Game::GuideStepOverEvent& e) { over.push_back(e.GuideStepId); });

    std::vector<std::any> first{&speech};
    ASSERT_NE(Open<UIGuide>(Platform::UserData(std::move(first))), nullptr);
    PlaySeconds(Timing.AnswerDelay + 1);
    EXPECT_EQ(over, std::vector<int>{101});
    EXPECT_EQ(m_Said, std::vector<std::string>{"guide: Welcome to Ostrand! Let me show you around."});

    std::vector<std::any> second{&hole};
    ASSERT_NE(Open<UIGuide>(Platform::UserData(std::move(second))), nullptr);
    // During the mask's delay the screen is held: the task is not claimed by the main screen's move.
    PlaySeconds(1.4);
    EXPECT_EQ(Record().AssignmentData->Id, 1);
    PlaySeconds(Timing.AnswerDelay + 1.5);
    EXPECT_EQ(over, (std::vector<int>{101, 103}));
    EXPECT_EQ(Record().AssignmentData->Id, 2) << "the hole passed the press on to the task button";
    EXPECT_EQ(m_Player->Played(), "guide_dialog:1,guide_hole:1");
    EXPECT_FALSE(Stack().HasWindow<UIGuide>());
}

}  // namespace Ostrand::UI::Testing

namespace Ostrand::UI::Testing
{

// The pass with a finished quest: the player claims it on the quest tab, the crystals fly in as a
// level, the level tab's free rewards are claimed and the purchase is asked for once.
TEST_F(HeadlessPlayerTest, InThePassTheQuestAndFreeLevelsAreClaimedAndThePassAskedForOnce)
{
    Game::PassCardData& pass = m_Data->InitPassCardData();
    const int now = int(Game::TimeHelper::GetTimeStamp());
    pass.EndTime = now + 30 * 86400;
    pass.Lv = 1;
    pass.Quest->clear();
    pass.Assignments->clear();
    (*pass.Quest)[1] = {now + 86400, 0};
    (*pass.Assignments)[1] = 50;
    ASSERT_NE(Open<UIFloat>(), nullptr);
    ASSERT_NE(Open<UIPassCard>(), nullptr);
    PlaySeconds(40);
    const std::string played = m_Player->Played();
    EXPECT_NE(played.find("pass_quest:1"), std::string::npos) << played;
    EXPECT_NE(played.find("pass_level:"), std::string::npos) << played;
    EXPECT_NE(played.find("pass_open_buy:1"), std::string::npos) << played;
    EXPECT_EQ((*pass.Quest)[1].Value, 1);
    EXPECT_GE(pass.Lv, 2) << "the quest's crystals landed as a level";
    ASSERT_TRUE(pass.NoneReward.has_value());
    EXPECT_EQ(int(pass.NoneReward->size()), pass.Lv) << "every free level claimed";
}

}  // namespace Ostrand::UI::Testing
