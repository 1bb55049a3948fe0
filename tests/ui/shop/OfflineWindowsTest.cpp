// The idle reward and the extra idle reward over a fixture record: gold and drawn items over idle
// times (none, capped, negative, reopened), the store's limits and the bounded draw, the extra
// button's states, the month-card gate and the extra payout seen by an open idle window.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ShopTestSupport.h"
#include "config/global/CfgSystemUnLock.h"
#include "config/output/CfgAdConfig.h"
#include "config/output/CfgOfflineReward.h"
#include "core/events/ShopEvents.h"
#include "core/util/TimeHelper.h"
#include "progression/DataMgrAd.h"
#include "ui/shop/UIOffline.h"
#include "ui/shop/UIOfflineAd.h"
#include "ui/shop/UISecretShop.h"

namespace Ostrand::UI
{
namespace
{

using namespace Testing;
using Cfg::SystemUnLockType;
using Platform::BigInteger;

// Simulates idle time by setting recoveryTime back, then opens the idle and extra reward windows
// and compares gold, items, texts and claims with figures from the reward row. Opening a window
// draws items into a store on the record, one for the idle reward and one for the extra; a payout
// moves them to the owned items and empties that store. Stored and ItemsHeld count the two sides
// of that move. Unlocks and the ad placement are changed in the config rows themselves, while the
// draw test works on a copy of the reward row with weight lists built by this helper.
Cfg::SummonPossibility Weight(Cfg::RarityType rarity, int weight)
{
    Cfg::SummonPossibility w;
    w.Rarity = rarity;
    w.Possibility = weight;
    return w;
}

class OfflineWindowsTest : public ShopDrawTest
{
protected:
    void SetUp() override
    {
        ShopDrawTest::SetUp();
        m_Listeners.Add<Game::ShowCommonTipsEvent>([this](Game::ShowCommonTipsEvent& e) { m_Tips.push_back(e.Tips); });
        Game::AccountData& r = Record();
        r.MainStageId = 5;
        r.MaxMainStageId = 5;
        // Owned: two weapons, an armor, a skill and a pet of the weighted rarities.
        r.EquipData->WeaponsLevel = {{1, 1}, {3, 1}};
        r.EquipData->ArmorsLevel = {{1, 1}};
        r.SkillData->SkillsLevel = {{1, 1}};
        r.PetData->PetsLevel = {{1, 1}};
        UnlockOnly({SystemUnLockType::OfflineReward});
        // Both stores must exist before Store or Stored is called, since those dereference them
        // without a check. The emplace calls below also leave them empty.
        if (!r.OfflineData)
        {
            r.OfflineData.emplace();
        }
        r.OfflineData->weapons.emplace();
        r.OfflineData->adWeapons.emplace();
    }

    // Moves the given types to the first row of the unlock table, out of whichever rows held them;
    // other types stay where they are. Because they are erased first, a second call with the same
    // type does not list it twice.
    void UnlockOnly(const std::set<SystemUnLockType>& open)
    {
        auto& rows = Cfg::Global::TbSystemUnLock::Instance()->DataList();
        auto& first = const_cast<Cfg::Global::CfgSystemUnLock&>(*rows.front());
        for (const auto* row : rows)
        {
            auto& edited = const_cast<Cfg::Global::CfgSystemUnLock&>(*row);
            std::erase_if(edited.SystemUnLockTypes, [&](SystemUnLockType t) { return open.contains(t); });
        }
        first.SystemUnLockTypes.insert(first.SystemUnLockTypes.end(), open.begin(), open.end());
        // The manager is built anew so that Init runs over the edited table. m_Unlocks must be set
        // again, as the old pointer ends with the old manager.
        m_Engine->Singletons().DestroySingleton<Game::SystemUnLockMgr>();
        m_Unlocks = m_Engine->Singletons().CreateSingleton<Game::SystemUnLockMgr>();
        m_Unlocks->Init();
    }

    static int Now() { return static_cast<int>(Game::TimeHelper::GetTimeStamp()); }
    static const Cfg::Output::CfgOfflineReward& Row() { return *UIOffline::GetCfgOfflineReward(); }
    // Returns the live map on the record, so clearing or filling it changes what the next opening
    // finds. A test that wants to compare later has to copy it.
    Platform::OrderedMap<int, int>& Store(bool isAd = false)
    {
        return isAd ? *Record().OfflineData->adWeapons : *Record().OfflineData->weapons;
    }
    // Counts items, not kinds: three of one id and one of another give 4, while the map's size is
    // 2.
    int Stored(bool isAd = false)
    {
        int n = 0;
        for (const auto& [id, count] : Store(isAd))
            n += count;
        return n;
    }
    // The owned copies of every drawable item, summed.
    int ItemsHeld()
    {
        int n = 0;
        // These ids stand for the five items SetUp marks as owned. Owning another one there means
        // adding its id here, or its copies go uncounted.
        for (int id : {4401, 4403, 4501, 4601, 4701})
            n += m_Data->GetPropsNum(id).ToInt32();
        return n;
    }
    int ShownCells(const std::vector<OfflineRewardPropComps>& cells)
    {
        int n = 0;
        for (const OfflineRewardPropComps& cell : cells)
            n += Shown(cell.mBtnInfo) ? 1 : 0;
        return n;
    }
    // Goes through the close button, which claims the reward. Stack().CloseWindow removes the
    // window without claiming, and the tests use that difference.
    void Close(UIOffline* window)
    {
        Tap(window->Comps.mBtnClose->GetGameObject());
        Frame();
        Seconds(0.5);
    }
    // Books uses of the placement directly on the data manager, without opening the extra window.
    void UseOfflineAd(int times)
    {
        for (int i = 0; i < times; ++i)
            m_Data->AddAdCount(Cfg::AdType::OfflineReward, false);
    }
    // Hands out the shared table row for writing, so a change is seen by all code that reads this
    // row, not just by the test.
    Cfg::Output::CfgAdConfig& OfflineAdRow()
    {
        return const_cast<Cfg::Output::CfgAdConfig&>(
            *Cfg::Output::TbAdConfig::Instance()->GetByAdType(Cfg::AdType::OfflineReward));
    }

    std::vector<std::string> m_Tips;
};

TEST_F(OfflineWindowsTest, IdleGoldAndItemsOverIdleTimesAreClaimedOnClose)
{
    const Cfg::Output::CfgOfflineReward& row = Row();
    // The expected gold below is the rate times whole minutes, which holds only while gold is
    // collected once every 60 seconds.
    ASSERT_EQ(row.GoldCollectTime, 60);
    const int rate = row.GoldCollectNum.ToInt32();
    const int capMinutes = row.TimeMax / 60;
    struct Case
    {
        const char* name;
        bool started;
        int away;  // seconds
        int minutes, items;
    };
    // Partial minutes and partial item periods are dropped. 3630 seconds is 60.5 minutes and
    // counts as 60; with an item period of 600 it would give 6 items. A negative time away sets
    // the clock in the future and must give nothing, not negative gold.
    const Case cases[] = {
        {"clock never started", false, 0, 0, 0},
        {"no time away", true, 0, 0, 0},
        {"59 s: no whole minute", true, 59, 0, 0},
        {"an hour and a half minute", true, 3630, 60, 3630 / row.ItemCollectTime},
        {"beyond the cap counts the cap", true, row.TimeMax + 5000, capMinutes, row.TimeMax / row.ItemCollectTime},
        {"the clock stepped back: nothing", true, -3600, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Items left in the store would count towards the expected number.
        Store().clear();
        // A recoveryTime of 0 stands for a clock that has never started, not for an endless
        // absence.
        Record().OfflineData->recoveryTime = c.started ? Now() - c.away : 0;
        const int claims = Record().OfflineData->receiveCnt;
        const BigInteger gold = Held(Cfg::PropsType::Gold);
        const int items = ItemsHeld();
        UIOffline* window = Open<UIOffline>();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->TotalGold(), BigInteger(rate) * BigInteger(c.minutes));
        EXPECT_GE(window->TotalGold(), BigInteger(0));
        EXPECT_EQ(window->Comps.mTmpminReward->GetText(), std::to_string(rate) + "/m");
        EXPECT_EQ(window->Comps.mTmptotalTime->GetText(), "Away for " + std::to_string(c.minutes) + " min");
        EXPECT_EQ(window->Comps.mTmptotalGem->GetText(), std::to_string(row.FreeGem));
        EXPECT_EQ(Stored(), c.items);
        // Many items may share a few kinds, so the kinds are held to the row's limit, and one cell
        // shows for each kind.
        EXPECT_LE(static_cast<int>(Store().size()), row.MaxTypeCount);
        EXPECT_EQ(ShownCells(window->Comps.mOfflineRewardPropCompsItemList), static_cast<int>(Store().size()));

        // Read before the tap, so the restarted clock cannot lie before it; the upper bound allows
        // for one tick of the second in between.
        const int tapped = Now();
        Close(window);
        EXPECT_FALSE(Stack().HasWindow(window->WindowName()));
        EXPECT_EQ(Held(Cfg::PropsType::Gold) - gold, BigInteger(rate) * BigInteger(c.minutes));
        // What left the store must have arrived among the owned items, so the two checks together
        // rule out lost or doubled items.
        EXPECT_EQ(ItemsHeld() - items, c.items);
        EXPECT_TRUE(Store().empty());
        EXPECT_EQ(Record().OfflineData->receiveCnt, claims + 1) << "every close claims";
        EXPECT_GE(Record().OfflineData->recoveryTime, tapped) << "and restarts the idle clock";
        EXPECT_LE(Record().OfflineData->recoveryTime, tapped + 1);
    }
}

TEST_F(OfflineWindowsTest, ReopeningShowsTheSameItemsAndDrawsOnlyNewPeriods)
{
    const int period = Row().ItemCollectTime;
    // Two whole periods away give two items at the first opening.
    Record().OfflineData->recoveryTime = Now() - 2 * period;
    UIOffline* window = Open<UIOffline>();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(Stored(), 2);
    // A copy, because the store itself goes on changing with the next opening.
    const Platform::OrderedMap<int, int> first = Store();
    Stack().CloseWindow(window->WindowName());  // not by its button: nothing claimed
    Frames(2);
    // Now three periods away with two items already stored, so one more is drawn and the total is
    // 3. Drawing all periods again would give 5.
    Record().OfflineData->recoveryTime -= period;
    window = Open<UIOffline>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Stored(), 3);
    // The new item may join a kind already there, so each earlier count may grow but must not
    // shrink.
    for (const auto& [id, count] : first)
    {
        ASSERT_TRUE(Store().contains(id));
        EXPECT_GE(Store().at(id), count);
    }
    // Fewer entries than a former opening showed: the extra cells hide.
    Store().clear();
    // Three items match the three periods away, so the opening has nothing to add and the single
    // cell keeps its x3.
    Store().emplace(4401, 3);
    window = Open<UIOffline>();
    EXPECT_EQ(ShownCells(window->Comps.mOfflineRewardPropCompsItemList), 1);
    EXPECT_EQ(window->Comps.mOfflineRewardPropCompsItemList[0].mTmpcnt->GetText(), "x3");
}

TEST_F(OfflineWindowsTest, TheDrawKeepsToTheStoreLimitAndGivesUpWhenNothingFits)
{
    // A copy of the row, so the limits and weights set below do not reach the shared table.
    Cfg::Output::CfgOfflineReward cfg = Row();
    struct Case
    {
        const char* name;
        int maxTypes;
        std::vector<Cfg::SummonPossibility> weights;
        int ask, placed;
        const char* log;  // the error's start, empty for none
    };
    using R = Cfg::RarityType;
    // The cases hold their own copies of the row's weights, taken before the loop overwrites cfg.
    // Where nothing can be placed, the draw has to come back with an error logged instead of
    // trying on: with no kinds allowed, 5 are asked for and 0 placed.
    const Case cases[] = {
        {"three kinds at most", 3, cfg.SummonPossibilities, 40, 40, ""},
        {"one kind: all on it", 1, cfg.SummonPossibilities, 10, 10, ""},
        {"no room at all: bounded, logged", 0, cfg.SummonPossibilities, 5, 0, "UIOffline.AddItem"},
        {"only unowned rarities weighted", 3, {Weight(R::Mythic, 10)}, 5, 0, "装备，技能，宠物都没有解锁"},
        {"zero weights", 3, {Weight(R::Common, 0)}, 5, 0, "装备，技能，宠物都没有解锁"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Store().clear();
        // Emptied per case so that an error from the case before is not counted again.
        m_Logs.clear();
        cfg.MaxTypeCount = c.maxTypes;
        cfg.SummonPossibilities = c.weights;
        UIOffline::AddItem(cfg, c.ask, false);
        EXPECT_EQ(Stored(), c.placed);
        EXPECT_LE(static_cast<int>(Store().size()), std::max(c.maxTypes, 0));
        EXPECT_EQ(Logged(c.log) > 0, std::string(c.log).size() > 0) << (m_Logs.empty() ? "" : m_Logs.front());
    }
    // A full store whose kinds are all of a rarity the row no longer weighs: what fits is placed.
    Store().clear();
    // Fills the single allowed kind with an item that the weights set below cannot draw.
    Store().emplace(4405, 1);  // a rare weapon
    cfg.MaxTypeCount = 1;
    cfg.SummonPossibilities = {Weight(R::Common, 10)};
    m_Logs.clear();
    // The extra store is empty, so its one kind takes all 4. The idle store is full with another
    // rarity, so it stays at 1 and logs the one error counted below.
    UIOffline::AddItem(cfg, 4, true);
    UIOffline::AddItem(cfg, 4, false);
    EXPECT_EQ(Stored(true), 4) << "the extra store draws on its own";
    EXPECT_EQ(Stored(), 1);
    EXPECT_EQ(Logged("UIOffline.AddItem"), 1);
}

TEST_F(OfflineWindowsTest, TheExtraButtonFollowsThePlacementsWaitAndDailyLimit)
{
    Cfg::Output::CfgAdConfig& ad = OfflineAdRow();
    // The wait after a use is 600 seconds, which the button shows as 10:00.
    ad.AdTime = 600;
    Record().OfflineData->recoveryTime = Now() - 600;
    struct Case
    {
        const char* name;
        int limit, uses;
        bool available;
        std::string time;
    };
    const Case cases[] = {
        {"unused", 5, 0, true, ""},
        {"in its wait, with a limit: counts down", 5, 1, false, "10:00"},
        {"in its wait, no limit: a fixed clock", 0, 1, false, "10:00"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ad.AdTimesLimit = c.limit;
        // Both the last use and the day's count are reset, so each case sees just the uses it adds
        // itself.
        Record().AdData->SeeTimes->clear();
        Record().AdData->SeeDays->clear();
        UseOfflineAd(c.uses);
        UIOffline* window = Open<UIOffline>();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->IsRewardClick(), c.available);
        EXPECT_EQ(Shown(window->Comps.mTmpRewardNormal), c.available);
        EXPECT_EQ(Shown(window->Comps.mTransrewardGray), !c.available);
        EXPECT_EQ(Shown(window->Comps.mTmpRewardTime), !c.available);
        if (!c.available)
        {
            EXPECT_EQ(window->Comps.mTmpRewardTime->GetText(), c.time);
            Seconds(60);
            // With a daily limit the text counts down, 600 - 60 = 540 seconds being 09:00. Without
            // a limit it keeps showing the full wait.
            EXPECT_EQ(window->Comps.mTmpRewardTime->GetText(), c.limit > 0 ? "09:00" : c.time);
        }
        Stack().CloseWindow(window->WindowName());
        Frames(2);
    }
    // The countdown's end looks again: available while today's uses last.
    ad.AdTimesLimit = 5;
    Record().AdData->SeeTimes->clear();
    Record().AdData->SeeDays->clear();
    UseOfflineAd(1);
    UIOffline* window = Open<UIOffline>();
    ASSERT_FALSE(window->IsRewardClick());
    // One second past the wait. One of five uses is spent, so the open window has to make the
    // button available again by itself.
    Seconds(601);
    EXPECT_TRUE(window->IsRewardClick());
    Stack().CloseWindow(window->WindowName());
    Frames(2);
    // Today's uses gone with no wait left: grey, no countdown spinning.
    ad.AdTime = 0;
    Record().AdData->SeeTimes->clear();
    UseOfflineAd(5);
    window = Open<UIOffline>();
    EXPECT_FALSE(window->IsRewardClick());
    EXPECT_TRUE(Shown(window->Comps.mTransrewardGray));
    // The state must hold over further frames, not just right after opening.
    Frames(3);
    EXPECT_FALSE(window->IsRewardClick());
}

TEST_F(OfflineWindowsTest, TheExtraRewardPaysMonthCardHoldersAndSendsOthersToTheCardPage)
{
    OfflineAdRow().AdTime = 600;
    const Cfg::Output::CfgOfflineReward& row = Row();
    const int period = row.ItemCollectTime;
    // One period away, so the idle store holds an item that can be followed through the steps
    // below.
    Record().OfflineData->recoveryTime = Now() - period;

    // Locked secret shop: only the tip.
    UIOffline* idle = Open<UIOffline>();
    ASSERT_NE(idle, nullptr);
    ASSERT_TRUE(idle->IsRewardClick());
    Tap(idle->Comps.mBtnReward->GetGameObject());
    Frames(3);
    UIOfflineAd* extra = Stack().GetWindow<UIOfflineAd>();
    ASSERT_NE(extra, nullptr);
    // The extra reward is worth a fixed stretch of time, whatever the time away. An AdRewardTime
    // of 7200 would give 120 minutes of gold.
    EXPECT_EQ(extra->TotalAdGold(), row.GoldCollectNum * BigInteger(row.AdRewardTime / 60));
    EXPECT_EQ(Stored(true), row.AdRewardTime / period);
    // Copied, to be compared with the store after the window is reopened.
    const Platform::OrderedMap<int, int> drawn = Store(true);
    Tap(extra->Comps.mBtnReward->GetGameObject());
    Frames(2);
    EXPECT_EQ(m_Tips.size(), 1u);
    EXPECT_TRUE(Stack().HasWindow(extra->WindowName()));

    // Closed unpaid and reopened: the same items.
    Tap(extra->Comps.mBtnClose->GetGameObject());
    Seconds(0.5);
    EXPECT_FALSE(Stack().HasWindow(extra->WindowName()));
    extra = Open<UIOfflineAd>();
    EXPECT_EQ(Store(true), drawn);

    // Open secret shop: both idle windows close, the card page opens, the idle reward waits.
    UnlockOnly({SystemUnLockType::OfflineReward, SystemUnLockType::SecretShop});
    const int claims = Record().OfflineData->receiveCnt;
    const int stored = Stored();
    Tap(extra->Comps.mBtnReward->GetGameObject());
    Frames(5);
    EXPECT_FALSE(Stack().HasWindow(extra->WindowName()));
    EXPECT_FALSE(Stack().HasWindow(idle->WindowName()));
    UISecretShop* shop = Stack().GetWindow<UISecretShop>();
    ASSERT_NE(shop, nullptr);
    // The shop is opened with 2 as its first argument, which selects the page; -1 would mean that
    // none was passed.
    EXPECT_EQ(shop->UserDatas().Get<int>(0, -1), 2);
    // The idle window was closed on the way to the shop, not by its own button, so nothing is
    // claimed and its items stay stored.
    EXPECT_EQ(Record().OfflineData->receiveCnt, claims);
    EXPECT_EQ(Stored(), stored);
    Stack().CloseWindow(shop->WindowName());
    Frames(2);

    // A month card: paid out, the idle clock untouched, and the open idle window greys its button.
    Record().ShopData->ShopTimes.emplace();
    // The entry holds an end time, here 86400 * 30 = 2592000 seconds ahead, so the card is still
    // running during the test.
    Record().ShopData->ShopTimes->emplace(90303, Now() + 86400 * 30);
    idle = Open<UIOffline>();
    ASSERT_TRUE(idle->IsRewardClick());
    // Noted because the extra payout must neither restart the idle clock nor count as a claim,
    // both of which closing the idle window does.
    const int clock = Record().OfflineData->recoveryTime;
    const BigInteger gold = Held(Cfg::PropsType::Gold);
    const int items = ItemsHeld();
    Tap(idle->Comps.mBtnReward->GetGameObject());
    Frames(3);
    extra = Stack().GetWindow<UIOfflineAd>();
    ASSERT_NE(extra, nullptr);
    Tap(extra->Comps.mBtnReward->GetGameObject());
    Frames(3);
    EXPECT_FALSE(Stack().HasWindow(extra->WindowName()));
    EXPECT_EQ(Held(Cfg::PropsType::Gold) - gold, row.GoldCollectNum * BigInteger(row.AdRewardTime / 60));
    EXPECT_EQ(ItemsHeld() - items, row.AdRewardTime / period);
    EXPECT_TRUE(Store(true).empty());
    EXPECT_EQ(Record().OfflineData->recoveryTime, clock);
    EXPECT_EQ(Record().OfflineData->receiveCnt, claims);
    EXPECT_FALSE(idle->IsRewardClick()) << "the payout started the placement's wait";
    EXPECT_TRUE(Shown(idle->Comps.mTransrewardGray));

    // Closing while the extra reward is offered claims, then opens the extra window.
    Record().AdData->SeeTimes->clear();
    idle = Open<UIOffline>();
    ASSERT_TRUE(idle->IsRewardClick());
    // With the extra reward available, the one tap has two results: the idle reward is claimed,
    // and the extra window opens after it.
    Close(idle);
    EXPECT_EQ(Record().OfflineData->receiveCnt, claims + 1);
    EXPECT_TRUE(Stack().HasWindow(Platform::TypeName<UIOfflineAd>()));
}

}  // namespace
}  // namespace Ostrand::UI
