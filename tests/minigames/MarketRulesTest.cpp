#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "../support/MarketHarness.h"
#include "config/market/CfgMarketAbility.h"
#include "config/market/CfgMarketBase.h"
#include "config/market/CfgMarketQuest.h"
#include "core/events/MarketEvents.h"
#include "core/util/TimeHelper.h"

namespace Ostrand::Game::Testing
{
namespace
{

using Platform::BigInteger;

class MarketRulesTest : public MarketHarness
{
protected:
    const Cfg::Market::CfgMarketAbility& Ability(int id) { return *Cfg::Market::TbMarketAbility::Instance()->GetOrDefault(id); }
    const Cfg::Market::CfgMarketQuest& Quest(int id) { return *Cfg::Market::TbMarketQuest::Instance()->GetOrDefault(id); }
    const Cfg::Market::CfgMarketBase& Base() { return Cfg::Market::TbMarketBase::Instance()->Data(); }
};

// Before the feature opens the market has no clock and no shop; the unlock starts it once.
TEST_F(MarketRulesTest, StartsOnceWhenTheFeatureOpens)
{
    m_Data->CheckStartActivityMarket();
    EXPECT_EQ(m_Data->GetActivityMarketEndTimeStamp(), 0);
    m_Data->TryRefreshMarketShopItems();
    EXPECT_TRUE(Market().ShopItems.empty());
    UnlockMarket();
    const std::int64_t end = m_Data->GetActivityMarketEndTimeStamp();
    EXPECT_EQ(end, TimeHelper::GetTimeStamp() + Base().Days * 86400);
    EXPECT_EQ(Coins(), BigInteger(Base().BaseMarketCoinNum));
    EXPECT_EQ(Market().CurFixedShopItemIndex, 1) << "the first refresh uses set 1";
    MoveClock(60);
    m_Data->CheckStartActivityMarket();
    EXPECT_EQ(m_Data->GetActivityMarketEndTimeStamp(), end) << "it runs once";
    EXPECT_EQ(Coins(), BigInteger(Base().BaseMarketCoinNum));
}

// Workbenches unlock in type order and rise to their last level; site counts read the level's
// sites only; a raised site count unlocks only the new sites, one event each.
TEST_F(MarketRulesTest, WorkbenchesUnlockInOrderAndSitesFollowTheLevel)
{
    UnlockMarket();
    GiveCoins(1'000'000);
    EXPECT_TRUE(m_Data->CanMarketWorkbenchUnlock(0));
    EXPECT_FALSE(m_Data->CanMarketWorkbenchUnlock(1));
    EXPECT_EQ(m_Data->GetWorkbenchUnlockedSiteCount(0), -1);
    EXPECT_FALSE(m_Data->UnlockMarketWorkbench(1));
    ASSERT_TRUE(m_Data->UnlockMarketWorkbench(0));
    EXPECT_FALSE(m_Data->UnlockMarketWorkbench(0)) << "once";
    EXPECT_EQ(m_Data->GetWorkbenchLevel(0), 1);
    EXPECT_EQ(m_Data->GetWorkbenchUnlockedSiteCount(0), 0);
    EXPECT_TRUE(m_Data->HasWorkbenchSiteCanUnlock(0));

    std::vector<int> siteEvents;
    Platform::ListenerGroup listen;
    listen.Add<MarketWorkbenchUnlockSiteEvent>([&](MarketWorkbenchUnlockSiteEvent& e) { siteEvents.push_back(e.SiteIndex); });
    m_Data->UnlockMarketWorkbenchSite(0);
    EXPECT_EQ(siteEvents, std::vector<int>{0});
    for (int level = 1; level < 5; ++level)
    {
        ASSERT_TRUE(m_Data->UpgradeWorkbench(0)) << level;
    }
    EXPECT_EQ(m_Data->GetWorkbenchLevel(0), 5);
    EXPECT_TRUE(m_Data->HasWorkbenchSiteCanUnlock(0));
    m_Data->UnlockMarketWorkbenchSite(0);
    EXPECT_EQ(siteEvents, (std::vector<int>{0, 1}));
    EXPECT_TRUE(m_Data->CanMarketWorkbenchUnlock(1));

    // Bits beyond the level's sites are not counted.
    Market().WorkbenchDatas[0].Item2 = 0b1111;
    EXPECT_EQ(m_Data->GetWorkbenchUnlockedSiteCount(0), 2);
    while (m_Data->UpgradeWorkbench(0))
    {
    }
    EXPECT_EQ(m_Data->GetWorkbenchLevel(0), 10);
    EXPECT_FALSE(m_Data->MarketWorkbenchCanUpgrade(0));
    EXPECT_EQ(m_Data->GetFlyChestRewards(), BigInteger(10000) * Base().FlyBoxRewardsDelta / 10000)
        << "the top level's cost still counts";
}

// Shortages refuse and spend nothing; an owned ability or a claimed quest is never granted twice.
TEST_F(MarketRulesTest, ShortagesRefuseAndGrantsHappenOnce)
{
    UnlockMarket();
    EXPECT_FALSE(m_Data->UpgradeWorkbench(0)) << "locked";
    Market().WorkbenchDatas[0] = {2, 1};
    const BigInteger coins = Coins();
    EXPECT_FALSE(m_Data->UpgradeWorkbench(0)) << "the start coins do not pay level 2's cost";
    EXPECT_EQ(m_Data->GetWorkbenchLevel(0), 2);
    m_Data->UpgradeMarketAbility(Ability(5));
    EXPECT_FALSE(m_Data->OwnedMarketAbility(5));
    EXPECT_EQ(Coins(), coins);

    GiveCoins(5000);
    m_Data->UpgradeMarketAbility(Ability(1));
    const BigInteger after = Coins();
    m_Data->UpgradeMarketAbility(Ability(1));
    EXPECT_EQ(Market().Ability, std::vector<int>{1});
    EXPECT_EQ(Coins(), after);
    EXPECT_EQ(m_Data->GetMarketAbilityValue(Cfg::MarketAbility::PriceRatio, 0), 1000);
    EXPECT_EQ(m_Data->GetMarketAbilityValue(Cfg::MarketAbility::PriceRatio, 1), 0) << "not listed for type 1";

    // An ability quest names the ability by its target value and reports a target of 1.
    EXPECT_EQ(m_Data->GetMarketQuestProgress(Quest(3)), std::make_pair(1, 1));
    const BigInteger points = m_Data->GetPropsNum(Cfg::PropsType::MarketPoint, 0);
    m_Data->GetMarketQuestRewards(Quest(1));
    m_Data->GetMarketQuestRewards(Quest(1));
    EXPECT_EQ(Market().CompletedQuestIds, std::vector<int>{1});
    EXPECT_EQ(m_Data->GetPropsNum(Cfg::PropsType::MarketPoint, 0), points + BigInteger(10));
    EXPECT_EQ(m_Data->GetMarkAllQuestProgress(), std::make_pair(1, 5));
}

// The shop cycles its fixed sets and offers the player's own weapons, armor, skills and pets, stepping
// down in rarity to the pool it finds, at the price of the first entry of the picked rarity.
TEST_F(MarketRulesTest, ShopCyclesFixedSetsAndFallsBackToOwnedRarities)
{
    UnlockMarket();
    Record().PropsPackage[4401] = BigInteger(1);
    std::vector<int> sets;
    for (int i = 0; i < 3; ++i)
    {
        m_Data->TryRefreshMarketShopItems();
        sets.push_back(Market().CurFixedShopItemIndex);
    }
    EXPECT_EQ(sets, (std::vector<int>{0, 1, 0}));
    const auto& items = Market().ShopItems;
    ASSERT_EQ(items.size(), 4u);
    for (std::size_t i = 2; i < 4; ++i)
    {
        EXPECT_EQ(items[i].Item1, 4401) << i;
        EXPECT_EQ(items[i].Item3, 100) << "the common entry's price";
        EXPECT_FALSE(items[i].Item4);
    }

    EXPECT_FALSE(m_Data->BuyMarketShopItem(-1));
    EXPECT_FALSE(m_Data->BuyMarketShopItem(4));
    m_Data->HandlePropsDelta(Cfg::PropsType::MarketPoint, BigInteger(1000), 0, false, PropsDeltaType::None);
    const BigInteger owned = m_Data->GetPropsNum(4401);
    ASSERT_TRUE(m_Data->BuyMarketShopItem(2));
    EXPECT_EQ(m_Data->GetPropsNum(4401), owned + BigInteger(items[2].Item2));
    EXPECT_FALSE(m_Data->BuyMarketShopItem(2)) << "bought";
}

// Offline coins: each workbench's sale price truncated, times the basis-point factor; whole minutes
// only; nothing claimed below a minute, and the period keeps running.
TEST_F(MarketRulesTest, OfflineCoinsCountWholeMinutesOfTruncatedSales)
{
    UnlockMarket();
    EXPECT_EQ(m_Data->GetMarketOfflineMinutesRewards(), BigInteger(0)) << "no workbench";
    Market().WorkbenchDatas[0] = {1, 1};
    Market().WorkbenchDatas[1] = {1, 1};
    Market().Ability = {1};
    // (10 x 1.1 -> 11) + 20 = 31, x 5000 / 10000 = 15.
    EXPECT_EQ(m_Data->GetMarketOfflineMinutesRewards(), BigInteger(31) * Base().OfflineRewardsDelta / 10000);
    m_Data->GetMarketOfflineTime();
    const std::int64_t start = Market().OfflineStartTime;
    MoveClock(59);
    EXPECT_EQ(ClaimOffline(), BigInteger(0));
    EXPECT_EQ(Market().OfflineStartTime, start);
    MoveClock(62);
    EXPECT_EQ(ClaimOffline(), m_Data->GetMarketOfflineMinutesRewards() * 2);
    EXPECT_EQ(Market().OfflineStartTime, TimeHelper::GetTimeStamp());
}

}  // namespace
}  // namespace Ostrand::Game::Testing
