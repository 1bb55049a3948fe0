// The dungeon windows over a fixture record: the list with its cells, entries and run states, the
// detail's level selector, entries and sweep, the result with its ad double reward, and the trait
// settlement's order, counter and empty case.

#include <climits>
#include <string>
#include <vector>

#include "../WindowFixture.h"
#include "config/battle/CfgDungeonEnter.h"
#include "config/global/CfgProps.h"
#include "core/events/BattleEvents.h"
#include "core/events/GuideTaskEvents.h"
#include "core/events/PropsEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "core/popup/WindowPopupMgr.h"
#include "Protocols.pb.h"
#include "platform/EventBus.h"
#include "platform/Log.h"
#include "ui/growth/DungeonEntries.h"
#include "ui/growth/UIDungeonInfo.h"
#include "ui/growth/UIDungeonRewards.h"
#include "ui/growth/UIDungeons.h"
#include "ui/growth/UITraitSettlement.h"
#include "ui/shell/UICommAdTip.h"
#include "ui/shell/UIWaiting.h"
#include "ui/shop/UISecretShop.h"
#include "ui/shop/UIShopResPop.h"

namespace Ostrand::UI::Testing
{

using Cfg::StageType;
using Platform::BigInteger;

namespace
{

// The stage at which the first dungeons open: the gem badge is dark at 10 and lit at 11. The third
// cell of the list is still locked at this stage.
constexpr int DungeonStage = 11;
constexpr int AllStage = 21;
// Key of the month card in ShopTimes. SetMonthCard stores or erases it.
constexpr int MonthCardId = 90303;

// Null counts as hidden, and so does a part under an inactive parent.
bool Shown(const Platform::Component* part) { return part != nullptr && part->GetGameObject().ActiveInHierarchy(); }
std::string Text(int id) { return Game::L10nHelper::GetLanguage(id); }
// Returns the table's own row, so its address can be handed to a window and compared with what the
// window holds. The type must have a row, as the lookup is dereferenced unchecked.
const Cfg::Battle::CfgDungeonEnter& Dungeon(StageType type)
{
    return *Cfg::Battle::TbDungeonEnter::Instance()->GetOrDefault(type);
}
const Cfg::Global::CfgProps* Prop(int id) { return Cfg::Global::TbProps::Instance()->GetOrDefault(id); }

}  // namespace

// Log lines and events are gathered in vectors while a test runs. Tests clear a vector before a
// step when they need to count that step alone.
class DungeonWindowsTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        m_Engine->Singletons().CreateSingleton<Game::WindowPopupMgr>();
        // The default progress opens the gem and coin dungeons. Tests that need locked cells or
        // more progress set their own value before they open a window.
        Record().MaxMainStageId = DungeonStage;
        m_Hook = Platform::Log::AddHook(
            [this](std::string_view text, std::string_view, Platform::LogType type)
            {
                // The views are copied into strings, as they need not outlive the call. A missing
                // language text counts as an error whatever its log type, so one logged as a
                // warning lands in both lists.
                if (type == Platform::LogType::Error || type == Platform::LogType::Exception ||
                    text.find("GetLanguage Cfg Failed!") != std::string_view::npos)
                    m_Errors.emplace_back(text);
                if (type == Platform::LogType::Warning)
                    m_Warnings.emplace_back(text);
            });
        m_Listeners.Add<Game::ShowCommonTipsEvent>([this](Game::ShowCommonTipsEvent& m) { m_Tips.push_back(m.Tips); });
        m_Listeners.Add<Battle::EnterDungeonEvent>([this](Battle::EnterDungeonEvent& m) { m_Entered.push_back(m); });
        m_Listeners.Add<Battle::QuitDungeonEvent>([this](Battle::QuitDungeonEvent& m) { m_Quits.push_back(m); });
        m_Listeners.Add<Game::FloatItemEvent>([this](Game::FloatItemEvent& m) { m_Floats.push_back(m); });
    }
    void TearDown() override
    {
        // The listeners and the log hook capture this fixture. Both are removed before the base
        // tear-down, so nothing raised there writes into the vectors.
        m_Listeners.RemoveAll();
        Platform::Log::RemoveHook(m_Hook);
        WindowTest::TearDown();
    }

    // Sets an exact amount by way of a delta: from 2 to 5 it sends +3, from 2 to 0 it sends -2.
    // Going through HandlePropsDelta matters, because an open list refreshes on the key change.
    void SetKeys(StageType type, int amount)
    {
        const int id = Dungeon(type).KeyPropsId;
        m_Data->HandlePropsDelta(id, BigInteger(amount) - m_Data->GetPropsNum(id), false, Game::PropsDeltaType::None);
    }
    int Keys(StageType type) { return m_Data->GetPropsNum(Dungeon(type).KeyPropsId).ToInt32(); }
    // Counts entries of today on the dungeon's ad configuration.
    void UseToday(StageType type, int count)
    {
        // Each call adds one use, so the result builds on what is already counted. A test that
        // needs an exact number for today resets the ad data first.
        for (int i = 0; i < count; ++i)
            m_Data->AddAdCount(Dungeon(type).AdType, true);
    }
    // The shop data is created only where it is missing, so other purchases such as the no-ads one
    // survive a switch of the card. INT_MAX as expiry time keeps the card running.
    void SetMonthCard(bool on)
    {
        auto& shop = Record().ShopData;
        if (!shop)
            shop.emplace();
        if (!shop->ShopTimes)
            shop->ShopTimes.emplace();
        if (on)
            (*shop->ShopTimes)[MonthCardId] = INT_MAX;
        else
            shop->ShopTimes->erase(MonthCardId);
    }
    // The no-ads purchase: an ad prompt grants at once.
    void NoAds()
    {
        // Besides taking the card away, this call makes sure that ShopData and ShopTimes exist
        // before the next line writes into them.
        SetMonthCard(false);
        (*Record().ShopData->ShopTimes)[1030] = 1;
    }
    UIDungeons* OpenList()
    {
        UIDungeons* list = Open<UIDungeons>();
        Frames(2);
        return list;
    }
    // The window is given the address of the table row as its argument, not a copy.
    UIDungeonInfo* OpenInfo(StageType type)
    {
        UIDungeonInfo* info = Open<UIDungeonInfo>({&Dungeon(type)});
        Frames(2);
        return info;
    }
    // An arrow repeats while held, so its click waits out the double-click time.
    void ClickArrow(UIButtonSuper* button)
    {
        Tap(button->GetGameObject());
        Frames(10);
    }
    // Polls until the window is both on the stack and prepared, then asks once more and returns
    // null after a time-out. Callers assert on the result before they touch its parts.
    template <class T>
    T* WaitFor(int frames = 60)
    {
        // Open means laid out and bound.
        auto ready = [&]
        {
            T* w = Stack().GetWindow<T>();
            return w != nullptr && w->IsPrepared();
        };
        FramesUntil(ready, frames);
        return ready() ? Stack().GetWindow<T>() : nullptr;
    }
    // Checks that the tap landed on the button itself. If another object covers it, the failure
    // message names that object. Use this where being reachable is part of the test, and Tap where
    // it is not.
    void Click(UIButtonSuper* button)
    {
        Platform::GameObject* hit = Tap(button->GetGameObject());
        EXPECT_EQ(hit, &button->GetGameObject()) << (hit != nullptr ? hit->Name() : std::string("nothing"));
        Frame();
    }

    int m_Hook = 0;
    Platform::ListenerGroup m_Listeners;
    std::vector<std::string> m_Tips;
    std::vector<std::string> m_Errors;
    std::vector<std::string> m_Warnings;
    std::vector<Battle::EnterDungeonEvent> m_Entered;
    std::vector<Battle::QuitDungeonEvent> m_Quits;
    std::vector<Game::FloatItemEvent> m_Floats;
};

// The entries text counts the month card's extra entry; the enter-by-ad mark's free test does not.
TEST_F(DungeonWindowsTest, TheEntriesTextAndTheAdMarkFollowKeysTodayAndTheMonthCard)
{
    struct Case
    {
        int keys;
        int today;
        bool month;
        const char* text;
        bool adMark;
    };
    // The left number is keys plus what remains of the free entries, not below 0. There is one
    // free entry a day, two with the month card. Three keys, none used and the card give 3 + 2 = 5
    // of 2. The mark needs no key, the first free entry used and an ad left: 3 uses today still
    // leave one, 6 do not.
    const Case cases[] = {
        {0, 0, false, "1/1", false},
        {0, 1, false, "0/1", true},
        {2, 1, false, "2/1", false},
        {0, 3, false, "0/1", true},
        {0, 1, true, "1/2<color=yellow>(+1)</color>", true},
        {3, 0, true, "5/2<color=yellow>(+1)</color>", false},
        {0, 6, false, "0/1", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.text) + " today " + std::to_string(c.today));
        SetKeys(StageType::Gem, c.keys);
        // Uses add up, so the count of the previous case is dropped and set up anew before today's
        // uses are added.
        Record().AdData.reset();
        m_Data->InitAd();
        UseToday(StageType::Gem, c.today);
        SetMonthCard(c.month);
        UIDungeons* list = OpenList();
        ASSERT_NE(list, nullptr);
        const DungeonEnterComps& cell = list->Comps.mDungeonEnterCompsEnterList[0];
        EXPECT_EQ(cell.mTmpKey->GetText(), c.text);
        EXPECT_EQ(Shown(cell.mTransAdEnter), c.adMark);
        // The list is closed after each case, so the next opening reads the new keys, uses and
        // card.
        Stack().CloseWindow<UIDungeons>();
        Frame();
    }
}

TEST_F(DungeonWindowsTest, CellsShowTheirLocksAndRefreshOnlyOnDungeonKeysAndTheCoinUnlock)
{
    // Stage 1 is below all four unlocks, so the loop finds each cell locked, without its enter
    // button and with a hint.
    Record().MaxMainStageId = 1;
    UIDungeons* list = OpenList();
    ASSERT_NE(list, nullptr);
    const auto& cells = list->Comps.mDungeonEnterCompsEnterList;
    const auto& rows = Cfg::Battle::TbDungeonEnter::Instance()->DataList();
    ASSERT_EQ(rows.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(cells[i].mTmpTitle->GetText(), Text(rows[i]->Name));
        EXPECT_TRUE(Shown(cells[i].mTransLock));
        EXPECT_FALSE(Shown(cells[i].mBtnEnter));
        EXPECT_FALSE(cells[i].mTmpUnlockTips->GetText().empty());
    }
    // Unlocked by the record: only the coin dungeon's unlock event refreshes the page.
    Record().MaxMainStageId = DungeonStage;
    Game::SystemUnLockChange::SendEventMessage(Cfg::SystemUnLockType::GemStage);
    // Writing the record sends no event, and the gem event is not one the page listens to. The
    // cell therefore still shows its old lock although the record already opens it.
    EXPECT_TRUE(Shown(cells[0].mTransLock));
    Game::SystemUnLockChange::SendEventMessage(Cfg::SystemUnLockType::CoinStage);
    EXPECT_FALSE(Shown(cells[0].mTransLock));
    EXPECT_TRUE(Shown(cells[0].mBtnEnter));
    // The refresh reads each cell's own condition: this one needs more than stage 11 and stays
    // locked.
    EXPECT_TRUE(Shown(cells[2].mTransLock));
    // A trait key changes nothing shown; a gem key refreshes.
    SetKeys(StageType::Trait, 4);
    SetKeys(StageType::Gem, 3);
    // Three keys and the one free entry of today make 4 of 1.
    EXPECT_EQ(cells[0].mTmpKey->GetText(), "4/1");
    EXPECT_FALSE(list->Comps.mTmpReaminTime->GetText().empty());
}

TEST_F(DungeonWindowsTest, TheDungeonBadgeLightsWhenTheDungeonUnlocks)
{
    // One stage short of the unlock. The badge is computed once here, so the dark state is a real
    // result and not just a starting value.
    Record().MaxMainStageId = DungeonStage - 1;
    m_Data->RefreshStageRedDots();
    EXPECT_FALSE(m_RedDots->IsLogicAlreadyShow("StageGem"));
    Record().MaxMainStageId = DungeonStage;
    // No window is open and the refresh is not called by hand: the unlock event alone has to light
    // the badge.
    Game::SystemUnLockChange::SendEventMessage(Cfg::SystemUnLockType::GemStage);
    EXPECT_TRUE(m_RedDots->IsLogicAlreadyShow("StageGem"));
}

TEST_F(DungeonWindowsTest, ARunFromACellClosesTheTabBarAndItsEndQueuesTheResultThenTheDetail)
{
    UIDungeons* list = OpenList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Comps.mDungeonEnterCompsEnterList.size(), 4u);
    ASSERT_NE(list->Comps.mDungeonEnterCompsEnterList[0].mBtnEnter, nullptr);
    Click(list->Comps.mDungeonEnterCompsEnterList[0].mBtnEnter);
    UIDungeonInfo* info = WaitFor<UIDungeonInfo>();
    ASSERT_NE(info, nullptr);
    // Pointers are compared, so the detail has to hold the table row itself.
    EXPECT_EQ(info->cfgDungeonEnter(), &Dungeon(StageType::Gem));

    // Enter by the free entry: the overlay, then the battle's event; nothing spent.
    SetKeys(StageType::Gem, 0);
    Click(info->Comps.mBtnEnter);
    // The battle event is waited for, as it comes after the overlay and not within the click.
    ASSERT_TRUE(FramesUntil([&] { return !m_Entered.empty(); }));
    EXPECT_EQ(m_Entered[0].StageType, StageType::Gem);
    EXPECT_EQ(m_Entered[0].StageId, 1);
    EXPECT_EQ(Keys(StageType::Gem), 0);
    // Gives the detail and the overlay time to leave. The list below them must then show the
    // running dungeon.
    Frames(30);
    EXPECT_FALSE(Stack().HasWindow<UIDungeonInfo>());
    EXPECT_FALSE(Stack().HasWindow<UIWaiting>());
    EXPECT_TRUE(Shown(list->Comps.mTransChallenging));
    EXPECT_EQ(list->Comps.mTmpCurDesc->GetText(), Text(Dungeon(StageType::Gem).Desc));

    // A lost run: the detail at once.
    Battle::QuitDungeonEvent::SendEventMessage();
    // An event sent without arguments stands for a lost run. The list drops its running state
    // within the call, before another frame.
    EXPECT_FALSE(Shown(list->Comps.mTransChallenging));
    ASSERT_NE(WaitFor<UIDungeonInfo>(), nullptr);
    // The detail is closed so that the one found after the won run can only have been opened by
    // that run.
    Stack().CloseWindow<UIDungeonInfo>();
    Frames(2);

    // A won run: the result first, the detail once it closes.
    Battle::QuitDungeonEvent::DropList drops{{Prop(2), BigInteger(100)}};
    Battle::QuitDungeonEvent::SendEventMessage(StageType::Gem, 1, drops);
    UIDungeonRewards* result = WaitFor<UIDungeonRewards>();
    ASSERT_NE(result, nullptr);
    // The detail must not open over the result. It has to wait until the player has confirmed.
    EXPECT_FALSE(Stack().HasWindow<UIDungeonInfo>());
    Click(result->Comps.mBtnConfirm);
    // The wait is twice the usual length because the result has to close before the detail can
    // open.
    ASSERT_NE(WaitFor<UIDungeonInfo>(120), nullptr);
    EXPECT_FALSE(Stack().HasWindow<UIDungeonRewards>());

    // A jump outside the cells is ignored with a warning.
    m_Warnings.clear();
    // The list has four cells, indexes 0 to 3, so 9 must be refused. Index 1 below is a valid jump
    // and must not log an error.
    Game::UIDungeonJumpEvent::SendEventMessage(9);
    EXPECT_EQ(m_Warnings.size(), 1u);
    Game::UIDungeonJumpEvent::SendEventMessage(1);
    // The message after the check is evaluated only on failure, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(m_Errors.empty()) << m_Errors.front();
}

TEST_F(DungeonWindowsTest, TheLevelSelectorClampsToTheRecordAndStoresTheChoice)
{
    // The choice of 3 lies between level 1 and the record of 5, so both arrows have room to move.
    Record().MaxGemStageId = 5;
    m_Data->SetSelectGemStageId(3);
    UIDungeonInfo* info = OpenInfo(StageType::Gem);
    ASSERT_NE(info, nullptr);
    UIDungeonInfoComps& c = info->Comps;
    // Below the record the plain level text shows. At the record the current-level title takes its
    // place, as the second opening checks.
    EXPECT_TRUE(Shown(c.mTmpLevel));
    EXPECT_FALSE(Shown(c.mTransCurTitle));
    EXPECT_EQ(c.mTmpLevel->GetText(), "3");
    EXPECT_TRUE(Shown(c.mBtnLeft));
    struct Step
    {
        UIButtonSuper* button;
        int stored;
    };
    // From 3 the clicks store 4, 5, 4, 3, 2 and 1. The stored value is read after each one, so it
    // has to be written at the click and not when the window closes.
    for (const Step& s : {Step{c.mBtnRight, 4}, Step{c.mBtnRight, 5}, Step{c.mBtnLeft, 4}, Step{c.mBtnLeft, 3},
                          Step{c.mBtnLeft, 2}, Step{c.mBtnLeft, 1}})
    {
        ClickArrow(s.button);
        EXPECT_EQ(m_Data->SelectGemStageId(), s.stored);
    }
    // The lower end hides its arrow. The upper end is checked below by a disabled arrow.
    EXPECT_FALSE(Shown(c.mBtnLeft));
    m_Data->SetSelectGemStageId(5);
    // The stored level was changed behind the open window, so it is closed and opened again to
    // read the new one.
    Stack().CloseWindow<UIDungeonInfo>();
    Frame();
    info = OpenInfo(StageType::Gem);
    EXPECT_TRUE(Shown(c.mTransCurTitle));
    EXPECT_EQ(c.mTmpCurLevel->GetText(), "5");
    EXPECT_FALSE(c.mBtnRight->Interactable());
    // The rewards of the selected level: the main reward in slot 0.
    EXPECT_TRUE(Shown(c.mTransRewardsList[0]));
    // Over the record the stored value is clamped.
    m_Data->SetSelectGemStageId(9);
    // One step left of 9 is 8, still over the record of 5, so 5 is stored.
    ClickArrow(c.mBtnLeft);
    EXPECT_EQ(m_Data->SelectGemStageId(), 5);
}

TEST_F(DungeonWindowsTest, EnteringUsesAKeyOrFreeEntryThenAnAdThatGrantsAKeyThenTheGetMorePopup)
{
    // Comes first because it also removes the month card, whose extra entry would make the one use
    // counted below too few to reach the ad.
    NoAds();
    SetKeys(StageType::Coin, 0);
    // With no key and the single free entry used, the ad is the way left to enter.
    UseToday(StageType::Coin, 1);
    UIDungeonInfo* info = OpenInfo(StageType::Coin);
    ASSERT_NE(info, nullptr);
    Click(info->Comps.mBtnEnter);
    UICommAdTip* ad = WaitFor<UICommAdTip>();
    ASSERT_NE(ad, nullptr);
    Frames(30);
    // The detail has to be gone while the prompt is still waiting for its answer.
    EXPECT_FALSE(Stack().HasWindow<UIDungeonInfo>());
    Tap(ad->Comps.mBtnGet->GetGameObject());
    ASSERT_TRUE(FramesUntil([&] { return !m_Entered.empty(); }, 240));
    EXPECT_EQ(m_Entered[0].StageType, StageType::Coin);
    // The key granted by the ad is still held when the battle event arrives, so entering by itself
    // does not spend it.
    EXPECT_EQ(Keys(StageType::Coin), 1);
    // The overlay goes once the stage's assets are in, well before its time-out.
    EXPECT_TRUE(FramesUntil([&] { return !Stack().HasWindow<UIWaiting>() && !Stack().HasWindow<UICommAdTip>(); }, 60));

    // Every ad of today used and no key: the get-more popup and the tip.
    SetKeys(StageType::Coin, 0);
    // These ten come on top of the uses already counted today, so that no ad is left.
    UseToday(StageType::Coin, 10);
    m_Tips.clear();
    info = OpenInfo(StageType::Coin);
    Click(info->Comps.mBtnEnter);
    // The get-more popup opens (and closes itself: the default shop sells no coin keys); nothing entered.
    m_Entered.clear();
    // The entry of the first run was cleared above. Thirty frames give a wrongly started second
    // run time to raise its event.
    Frames(30);
    EXPECT_TRUE(m_Entered.empty());
    // The whole list is compared, so a second tip or another text would fail as well.
    EXPECT_EQ(m_Tips, std::vector<std::string>{Text(UIDungeonInfo::NoEntryTextId)});
}

TEST_F(DungeonWindowsTest, TheSweepNeedsTheMonthCardAnEntryAndAClearedLevel)
{
    Record().MaxMainStageId = AllStage;
    Record().MaxGemStageId = 5;
    // Login data that is already there is kept, and only the day count is changed.
    if (!m_Data->LoginData)
        m_Data->LoginData = std::make_shared<ProtoBuf::LoginData>();
    m_Data->LoginData->set_logindays(5);
    m_Data->SetSelectGemStageId(5);
    // One key makes an entry available, so a refused sweep below comes from the card or the level
    // and not from a lack of entries.
    SetKeys(StageType::Gem, 1);

    // Without the month card the sweep leads to the secret shop's cards tab.
    SetMonthCard(false);
    UIDungeonInfo* info = OpenInfo(StageType::Gem);
    ASSERT_NE(info, nullptr);
    Click(info->Comps.mBtnSweep);
    UISecretShop* shop = WaitFor<UISecretShop>();
    ASSERT_NE(shop, nullptr);
    // The first argument handed to the shop is the tab to open. The default of -1 makes a missing
    // argument fail.
    EXPECT_EQ(shop->UserDatas().Get<int>(0, -1), 2);
    EXPECT_FALSE(Stack().HasWindow<UIDungeonInfo>());
    Stack().CloseWindow<UISecretShop>();
    Frame();

    // The current level is not swept.
    SetMonthCard(true);
    m_Tips.clear();
    info = OpenInfo(StageType::Gem);
    // Level 5 is the record itself and not yet passed. The button is gray but still takes the
    // click, as it has to answer with the tip.
    EXPECT_TRUE(Shown(info->Comps.mTransBtnSweepGray));
    Click(info->Comps.mBtnSweep);
    EXPECT_EQ(m_Tips, std::vector<std::string>{Text(UIDungeonInfo::NotSweepableTextId)});

    // Level 3 of record 5: passed on the spot, reported as a won run; the record stays.
    m_Data->SetSelectGemStageId(3);
    // Closed and opened again so the detail reads the newly stored level 3.
    Stack().CloseWindow<UIDungeonInfo>();
    Frame();
    info = OpenInfo(StageType::Gem);
    EXPECT_FALSE(Shown(info->Comps.mTransBtnSweepGray));
    Click(info->Comps.mBtnSweep);
    // The event is there right after the click, without further waiting, so no battle was run. It
    // has the form of a won run, with the stage and its drops.
    ASSERT_EQ(m_Quits.size(), 1u);
    EXPECT_TRUE(m_Quits[0].Won);
    EXPECT_EQ(m_Quits[0].StageId, 3);
    EXPECT_FALSE(m_Quits[0].Drops.empty());
    // Sweeping a lower level must not move the record, neither up nor down to 3.
    EXPECT_EQ(Record().MaxGemStageId, 5);
    // The key is spent although no entry of today was counted before the sweep.
    EXPECT_EQ(Keys(StageType::Gem), 0);
}

TEST_F(DungeonWindowsTest, TheResultShowsFourSlotsFliesEveryDropAndItsAdGrantsThemOnceMore)
{
    Battle::QuitDungeonEvent::DropList drops;
    // The amounts are ten times the id: 20, 10, 230, 240 and 250. Each is different, so a slot
    // that showed another drop would be noticed.
    for (int id : {2, 1, 23, 24, 25})
        drops.emplace_back(Prop(id), BigInteger(10 * id));
    auto* result = Open<UIDungeonRewards>({StageType::Gem, drops});
    ASSERT_NE(result, nullptr);
    // There are four slots for five drops. The last one, prop 25, has no slot but must still fly,
    // as the count of five below shows.
    for (std::size_t i = 0; i < 4; ++i)
    {
        EXPECT_TRUE(Shown(result->Comps.mTransRewardsList[i]));
        EXPECT_EQ(result->Comps.mTmpNumList[i]->GetText(), std::to_string(10 * drops[i].first->Id));
    }
    Frames(20);
    Click(result->Comps.mBtnConfirm);
    ASSERT_EQ(m_Floats.size(), 5u);
    EXPECT_EQ(m_Floats[4].ImgCount, 20);
    EXPECT_EQ(m_Floats[4].DropNum, BigInteger(250));
    EXPECT_TRUE(FramesUntil([&] { return !Stack().HasWindow<UIDungeonRewards>(); }, 120));

    // The ad: each drop granted once more and flown twice over.
    NoAds();
    m_Floats.clear();
    // Just the first three drops are passed this time, so index 2 is prop 23 with an amount of
    // 230.
    result = Open<UIDungeonRewards>({StageType::Gem, Battle::QuitDungeonEvent::DropList(drops.begin(), drops.begin() + 3)});
    const BigInteger before = m_Data->GetPropsNum(23);
    Frames(20);
    Click(result->Comps.mBtnAd);
    UICommAdTip* ad = WaitFor<UICommAdTip>();
    ASSERT_NE(ad, nullptr);
    Tap(ad->Comps.mBtnGet->GetGameObject());
    ASSERT_TRUE(FramesUntil([&] { return m_Floats.size() == 3; }, 240));
    // A plain confirm flies 20 pictures. The doubled reward flies 40 and shows 2 * 230 = 460.
    EXPECT_EQ(m_Floats[2].ImgCount, 40);
    EXPECT_EQ(m_Floats[2].DropNum, BigInteger(460));
    // The record grows by 230 and not by 460: the window grants only the second share, while the
    // flying drops show both.
    EXPECT_EQ(m_Data->GetPropsNum(23), before + BigInteger(230));
    EXPECT_TRUE(FramesUntil([&] { return !Stack().HasWindow<UIDungeonRewards>(); }, 120));

    // No drops: no slot, nothing flies.
    m_Floats.clear();
    result = Open<UIDungeonRewards>({StageType::Coin, Battle::QuitDungeonEvent::DropList{}});
    EXPECT_FALSE(Shown(result->Comps.mTransRewardsList[0]));
    Frames(20);
    Click(result->Comps.mBtnConfirm);
    EXPECT_TRUE(m_Floats.empty());
    EXPECT_TRUE(FramesUntil([&] { return !Stack().HasWindow<UIDungeonRewards>(); }, 120));
}

TEST_F(DungeonWindowsTest, TheSettlementOrdersTheRewardsCountsDownAndEndsOnTheResultPanel)
{
    // First kept, the rest by rarity.
    std::vector<const Cfg::Global::CfgProps*> byRarity[8];
    // Sorts the props into eight buckets by rarity. Values outside 0 to 7 are skipped, as they
    // would index past the array.
    for (const Cfg::Global::CfgProps* row : Cfg::Global::TbProps::Instance()->DataList())
        if (int(row->Rarity) >= 0 && int(row->Rarity) < 8)
            byRarity[int(row->Rarity)].push_back(row);
    // Holds the rarities that have at least one prop, in rising order, so the test does not depend
    // on certain values being in the table.
    std::vector<int> rarities;
    for (int r = 0; r < 8; ++r)
        if (!byRarity[r].empty())
            rarities.push_back(r);
    ASSERT_GE(rarities.size(), 3u);
    // By position in rarities the input is 2, 1, 0, 2. The first entry stays and the rest rise,
    // which gives 2, 0, 1, 2. A sort of the whole list would put 0 in front and fail.
    UITraitSettlement::Rewards ordered{{byRarity[rarities[2]][0], BigInteger(1)},
                                       {byRarity[rarities[1]][0], BigInteger(1)},
                                       {byRarity[rarities[0]][0], BigInteger(1)},
                                       {byRarity[rarities[2]][0], BigInteger(1)}};
    UITraitSettlement::OrderRewards(ordered);
    EXPECT_EQ(int(ordered[0].first->Rarity), rarities[2]);
    EXPECT_EQ(int(ordered[1].first->Rarity), rarities[0]);
    EXPECT_EQ(int(ordered[2].first->Rarity), rarities[1]);
    EXPECT_EQ(int(ordered[3].first->Rarity), rarities[2]);
    // The results agree with the first number divided by the count, rounded up: 7 over 30 gives 1,
    // 7 over 1 gives 7, and 10 over 4 is 2.5 and gives 3.
    for (auto [chest, count, div] : {std::tuple{7, 30, 1}, std::tuple{7, 1, 7}, std::tuple{10, 4, 3}})
        EXPECT_EQ(UITraitSettlement::DivNum(chest, count), div);

    // Thirty rewards at wave 7: the counter reaches 0 and the close button shows at the end.
    Record().MaxTraitDamage = BigInteger(123456);
    UITraitSettlement::Rewards rewards(30, {Prop(2), BigInteger(5)});
    auto* settlement = Open<UITraitSettlement>({7, rewards});
    ASSERT_NE(settlement, nullptr);
    UITraitSettlementComps& c = settlement->Comps;
    // The counter starts at the wave passed in and counts down from there.
    EXPECT_EQ(c.mTmpTraitMaxStage->GetText(), "7");
    // The close button must stay away while the rewards are still appearing, since its arrival
    // marks the end of the sequence for the wait below.
    EXPECT_FALSE(Shown(c.mBtnClose));
    EXPECT_NE(c.mTmprecord->GetText().find("\t"), std::string::npos);
    ASSERT_TRUE(FramesUntil([&] { return Shown(c.mBtnClose); }, 300));
    EXPECT_EQ(settlement->Cells().size(), 30u);
    EXPECT_EQ(settlement->DivNumber(), 1);
    // Thirty steps of 1 would lead below 0 from 7, yet the text has to end at exactly 0.
    EXPECT_EQ(c.mTmpTraitMaxStage->GetText(), "0");
    EXPECT_TRUE(Shown(c.mTransresultRoot));
    EXPECT_FALSE(Shown(c.mTransheroRoot));
    Click(c.mBtnClose);
    // Checked one frame after the click, so the window has to close without a long animation.
    EXPECT_FALSE(Stack().HasWindow<UITraitSettlement>());

    // No rewards: straight to the result panel and the close button.
    settlement = Open<UITraitSettlement>({3, UITraitSettlement::Rewards{}});
    ASSERT_NE(settlement, nullptr);
    Frame();
    EXPECT_TRUE(Shown(c.mBtnClose));
    EXPECT_TRUE(Shown(c.mTransresultRoot));
    // An empty reward list must not create a cell.
    EXPECT_TRUE(settlement->Cells().empty());
    // Covers the whole test: an error log or a missing language text from any step above fails
    // here.
    EXPECT_TRUE(m_Errors.empty()) << m_Errors.front();
}

}  // namespace Ostrand::UI::Testing
