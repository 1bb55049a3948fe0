/*
 * Exercises the two mastery trees: common nodes paid with CP and promotion nodes paid with PP,
 * each with its own stats cache. Points are granted through the data manager, upgrades or resets
 * then move them between the purse and the stored levels, and the tests compare levels, caches,
 * events, badges and the save timer. Tests that write levels straight into the record rebuild the
 * caches themselves before reading them.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "ProgressionFixture.h"
#include "core/events/GrowthEvents.h"
#include "core/events/StatsEvents.h"

namespace Ostrand::Game
{
namespace
{

using namespace Testing;
using Cfg::StatsType;
using Platform::BigInteger;

constexpr int CP = 6;
constexpr int PP = 7;

// The default trees: common nodes 1 to 9 (1 CP a level, node 1 ATK 100 a level, up to 10), node 2
// behind node 1; promotion nodes 10 to 13 (2 PP a level, node 10 BasicATK 5 a level).
class MasteryTest : public ProgressionTest
{
protected:
    void Give(int propsId, long long n) { m_Data->HandlePropsDelta(propsId, n, false, PropsDeltaType::None); }
    // Stays a BigInteger because the reset test refunds more than an int can hold.
    BigInteger Held(int propsId) { return m_Data->GetPropsNum(propsId); }
};

TEST_F(MasteryTest, UpgradesPayTheirTreesPointsUntilTheTopAndOpenTheNodesBehind)
{
    std::vector<int> levels;
    int statEvents = 0;
    Platform::ListenerGroup group;
    group.Add<MasteryUpgradeEvent>([&](MasteryUpgradeEvent& m) { levels.push_back(m.NewLevel); });
    group.Add<MasteryStatsUpdateEvent>([&](MasteryStatsUpdateEvent&) { ++statEvents; });
    SpendingLog spending;

    EXPECT_TRUE(m_Data->IsMasteryUnlocked(1));
    EXPECT_FALSE(m_Data->IsMasteryUnlocked(2));
    m_Data->MasteryUpgrade(1);  // no CP
    EXPECT_EQ(m_Data->GetMasteryLevel(1), 0);
    Give(CP, 12);
    m_Data->syncTimer = DataMgrCore::TimerIdle;
    // One call more than the node has levels: the eleventh finds it at the top, so 12 - 10 = 2 CP
    // remain and no eleventh event or payment is counted.
    for (int i = 0; i < 11; ++i)
    {
        m_Data->MasteryUpgrade(1);
    }
    EXPECT_EQ(m_Data->syncTimer, DataMgrCore::TimerNow);
    EXPECT_EQ(m_Data->GetMasteryLevel(1), 10);
    EXPECT_TRUE(m_Data->IsMasteryMaxLevel(1));
    EXPECT_EQ(Held(CP), 2);
    EXPECT_EQ(levels.size(), 10u);
    EXPECT_EQ(statEvents, 10);
    EXPECT_EQ(spending.Count(PropsDeltaType::Cost_MasteryUpgrade), 10);
    EXPECT_EQ(StatsOf(m_Data->MasteryCommonStats, StatsType::ATK), 1000);
    EXPECT_TRUE(m_Data->IsMasteryUnlocked(2));

    // Promotion nodes take PP, not CP, and fill their own cache.
    m_Data->MasteryUpgrade(10);
    EXPECT_EQ(m_Data->GetMasteryLevel(10), 0);
    Give(PP, 4);
    m_Data->MasteryUpgrade(10);
    m_Data->MasteryUpgrade(10);
    EXPECT_EQ(Held(PP), 0);
    EXPECT_EQ(Held(CP), 2);
    EXPECT_EQ(StatsOf(m_Data->MasteryPromotionStats, StatsType::BasicATK), 10);
    EXPECT_EQ(StatsOf(m_Data->MasteryCommonStats, StatsType::BasicATK), 0);
}

TEST_F(MasteryTest, AResetReturnsEveryPointOfItsTreeOnlyAndSumsPastThirtyTwoBits)
{
    // Refers to the record's own map and is written again after three resets, so a reset has to
    // empty that map in place; replacing it would leave this reference behind.
    auto& stored = *Record().MasteryLevels;
    stored[1] = 10;
    stored[2] = 3;
    stored[10] = 2;
    // Fills the caches from the levels written above, 1000 ATK from node 1, so the 0 checked after
    // the reset shows a rebuild.
    m_Data->RefreshMasteryStats();
    SpendingLog spending;
    // The flag picks the tree: false is common, true is promotion. Nodes 1 and 2 return 10 + 3 =
    // 13 CP while node 10 keeps its 2 levels.
    m_Data->ResetAllMastery(false);
    EXPECT_EQ(Held(CP), 13);
    EXPECT_EQ(Held(PP), 0);
    EXPECT_EQ(m_Data->GetMasteryLevel(1), 0);
    EXPECT_EQ(m_Data->GetMasteryLevel(10), 2);
    EXPECT_EQ(StatsOf(m_Data->MasteryCommonStats, StatsType::ATK), 0);
    EXPECT_EQ(spending.Count(PropsDeltaType::Drop_MasteryReset), 1);
    m_Data->ResetAllMastery(true);
    EXPECT_EQ(Held(PP), 4);

    // An empty tree grants nothing but still rebuilds, announces and saves.
    int statEvents = 0;
    Platform::ListenerGroup group;
    // Subscribed after the first two resets, so the count belongs to the reset of the empty tree.
    group.Add<MasteryStatsUpdateEvent>([&](MasteryStatsUpdateEvent&) { ++statEvents; });
    m_Data->syncTimer = DataMgrCore::TimerIdle;
    m_Data->ResetAllMastery(true);
    EXPECT_EQ(Held(PP), 4);
    EXPECT_EQ(statEvents, 1);
    EXPECT_EQ(m_Data->syncTimer, DataMgrCore::TimerNow);

    // Levels an edited record holds: the refund is the exact sum.
    stored[1] = INT_MAX;
    stored[2] = INT_MAX;
    m_Data->ResetAllMastery(false);
    // 13 + 2 x 2147483647 = 4294967307. Both operands are widened before the arithmetic, since
    // doubling INT_MAX as an int would overflow in the test itself.
    EXPECT_EQ(Held(CP), BigInteger(13) + BigInteger(INT_MAX) * 2);
}

TEST_F(MasteryTest, TheBadgesReadThePointsOnGainsOnly)
{
    EXPECT_FALSE(Lit(RedDotMgr::SlimeTabMasteryCommon));
    // A gain refreshes the badge by itself, with no explicit call; one CP is the price of a level
    // of node 1.
    Give(CP, 1);
    EXPECT_TRUE(Lit(RedDotMgr::SlimeTabMasteryCommon));
    EXPECT_FALSE(Lit(RedDotMgr::SlimeTabMasteryPromotion));
    Give(PP, 1);
    EXPECT_FALSE(Lit(RedDotMgr::SlimeTabMasteryPromotion));  // 2 PP a level
    Give(PP, 1);
    EXPECT_TRUE(Lit(RedDotMgr::SlimeTabMasteryPromotion));
    // Spending elsewhere leaves the badge until the next refresh.
    Give(CP, -1);
    EXPECT_TRUE(Lit(RedDotMgr::SlimeTabMasteryCommon));
    m_Data->RefreshMasteryRedDot();
    EXPECT_FALSE(Lit(RedDotMgr::SlimeTabMasteryCommon));
}

TEST_F(MasteryTest, NodesTheTableLacksAreLeftOutOfTheCaches)
{
    (*Record().MasteryLevels)[1] = 4;
    (*Record().MasteryLevels)[999] = 4;
    // Node 999 must neither stop the rebuild nor add an entry, which leaves ATK from node 1, 4 x
    // 100, as the one stat in the cache.
    m_Data->RefreshMasteryStats();
    EXPECT_EQ(StatsOf(m_Data->MasteryCommonStats, StatsType::ATK), 400);
    EXPECT_EQ(m_Data->MasteryCommonStats.size(), 1u);
}

}  // namespace
}  // namespace Ostrand::Game
