#include <gtest/gtest.h>

#include <string>

#include "../support/MarketHarness.h"
#include "config/market/CfgMarketAbility.h"
#include "config/market/CfgMarketBase.h"
#include "minigames/MarketDesk.h"
#include "minigames/MarketWorkbench.h"

namespace Ostrand::Game::Testing
{
namespace
{

using GameMarket::MarketConsumerState;
using GameMarket::MarketWorkerState;
using GameMarket::TaskState;

class MarketSimulationTest : public MarketHarness
{
protected:
    const Cfg::Market::CfgMarketAbility& Ability(int id) { return *Cfg::Market::TbMarketAbility::Instance()->GetOrDefault(id); }
};

// A new account: nothing before the unlock; then the start grant and a first visit with one boxed
// worker, a box tap, half an hour of sales with upgrades and abilities bought on the way, a visit
// left and resumed with every walker where it stood, and hours later the capped offline coins.
TEST_F(MarketSimulationTest, NewAccountPlaysLeavesResumesAndCollectsOfflineCoins)
{
    EXPECT_EQ(Market().EndTimeStamp, 0);
    EXPECT_TRUE(Market().ShopItems.empty());
    UnlockMarket();
    ASSERT_GT(Market().EndTimeStamp, 0);
    EXPECT_EQ(Coins(), Platform::BigInteger(100));

    EnterMarket();
    ASSERT_EQ(m_Market->Workers().size(), 1u);
    EXPECT_EQ(m_Market->Workers()[0]->State, MarketWorkerState::Box);
    RunMinutes(0.5);
    EXPECT_EQ(m_Market->SalesPaid(), 0) << "a boxed worker sells nothing";
    TapBox(0);
    EXPECT_TRUE(m_Data->UnlockMarketWorkbench(0));
    m_Data->UnlockMarketWorkbenchSite(0);

    for (int minute = 0; minute < 30; ++minute)
    {
        RunMinutes(1);
        if (m_Data->MarketWorkbenchCanUpgrade(0))
        {
            EXPECT_TRUE(m_Data->UpgradeWorkbench(0));
            m_Data->UnlockMarketWorkbenchSite(0);
        }
        for (int id : {3, 4})
        {
            if (!m_Data->OwnedMarketAbility(id) && Coins() >= Ability(id).Cost)
            {
                m_Data->UpgradeMarketAbility(Ability(id));
            }
        }
    }
    EXPECT_GT(m_Market->SalesPaid(), 20);
    EXPECT_GT(m_Data->GetWorkbenchLevel(0), 1);
    EXPECT_TRUE(m_Data->OwnedMarketAbility(3));
    ASSERT_EQ(m_Market->Workers().size(), 2u) << "the worker-number ability hires one worker";
    EXPECT_EQ(Market().ItemSaleNum[0], m_Market->SalesPaid());

    // Leave mid-work: the record keeps copies, and the next visit resumes them as they were.
    RunFrames(37);
    Leave();
    const std::string left = RecordJson();
    const auto consumers = Market().ConsumerData;
    const auto workers = Market().WorkerData;
    EXPECT_FALSE(Market().WorkerData.empty());
    EnterMarket();
    ASSERT_EQ(m_Market->Consumers().size(), consumers.size());
    ASSERT_EQ(m_Market->Workers().size(), workers.size());
    for (std::size_t i = 0; i < consumers.size(); ++i)
    {
        EXPECT_EQ(*m_Market->Consumers()[i], *consumers[i]) << "customer " << i;
    }
    for (std::size_t i = 0; i < workers.size(); ++i)
    {
        EXPECT_EQ(*m_Market->Workers()[i], *workers[i]) << "worker " << i;
    }
    Leave();
    EXPECT_EQ(RecordJson(), left) << "a visit without frames changes nothing";

    // Hours away: the offline coins are capped at the longest offline time.
    const Platform::BigInteger rate = m_Data->GetMarketOfflineMinutesRewards();
    ASSERT_GT(rate, Platform::BigInteger(0));
    ClaimOffline();
    const Platform::BigInteger before = Coins();
    MoveClock(20 * 3600.0);
    const Platform::BigInteger offline = ClaimOffline();
    const int maxMinutes = Cfg::Market::TbMarketBase::Instance()->Data().OfflineMaxTime / 60;
    EXPECT_EQ(offline, rate * maxMinutes);
    EXPECT_EQ(Coins(), before + offline);
    EXPECT_EQ(ClaimOffline(), Platform::BigInteger(0)) << "the period restarts at the claim";
}

// Entered the game's way: the layouts are cached, the scene root made from the package's layout,
// built, and kept (inactive) for the next visit.
TEST_F(MarketSimulationTest, EnterCachesTheLayoutsAndBuildsTheSceneOnce)
{
    UseAssets();
    UnlockMarket();
    m_Market->Enter();
    m_Market->Enter();  // a second tap while loading builds nothing more
    for (int i = 0; i < 120 && !m_Market->LogicUpdating(); ++i)
    {
        RunFrames(1);
    }
    ASSERT_TRUE(m_Market->LogicUpdating());
    Platform::GameObject* root = m_Market->MarketRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->ActiveInHierarchy());
    ASSERT_NE(m_Market->Scene(), nullptr);
    EXPECT_EQ(m_Market->Workers().size(), 1u);
    EXPECT_TRUE(AssetMgr::Instance()->IsCached(GameMarket::GameMarketMgr::ScenePath));
    Leave();
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_FALSE(AssetMgr::Instance()->IsCached(GameMarket::GameMarketMgr::ScenePath));
    m_Market->Enter();
    for (int i = 0; i < 120 && !m_Market->LogicUpdating(); ++i)
    {
        RunFrames(1);
    }
    ASSERT_TRUE(m_Market->LogicUpdating());
    EXPECT_EQ(m_Market->MarketRoot(), root) << "kept between visits";
    EXPECT_EQ(m_Market->Workers().size(), 1u) << "the saved worker, not a second hire";
}

// The same seed, clock and frame times give the same record, byte for byte.
TEST_F(MarketSimulationTest, SeededRunsGiveIdenticalRecords)
{
    auto run = [this]
    {
        UnlockMarket();
        EnterMarket();
        TapBox(0);
        m_Data->UnlockMarketWorkbench(0);
        m_Data->UnlockMarketWorkbenchSite(0);
        RunMinutes(5);
        Leave();
        return RecordJson();
    };
    const double start = m_Clock.UtcNow();
    const std::string first = run();
    // The same again on a new engine and an empty device store, from the same seed and clock reading.
    TearDown();
    m_Market = nullptr;
    std::filesystem::remove_all(m_Dir);
    std::filesystem::create_directories(m_Dir);
    m_Clock.SetUtc(start);
    SetUp();
    const std::string second = run();
    EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace Ostrand::Game::Testing
