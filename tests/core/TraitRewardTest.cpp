/*
 * Runs TbTraitStageExt::GetRewardAndHandler against one stage row with three waves. Each test sets
 * what the player owns, calls it with a passed wave id, then checks the filled RewardList and, in
 * some tests, what m_Data and the event log show of the grant. Ownership has to be set before the
 * call, because items are drawn only from what is owned. Coins come first in the list and the
 * items follow.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../config/BattleFixture.h"
#include "RewardFixture.h"
#include "core/reward/TbTraitStageExt.h"

namespace Ostrand::Game
{
namespace
{

using Platform::BigInteger;
using namespace Testing;
using namespace Testing::RewardProps;
using BattleFixture::Json;

// Waves 1..3. Counts per rarity (Common .. Legendary); ranges per rarity [Min, Max).
const std::string TraitStage =
    R"({"LimitTime":60,"SceneId":1,"WaveStart":500,"BossStyle":1,"SleepTime":1.0,"TransTime":0.5,)"
    R"("DropPropsId":8,"StatsIds":[1],"DropCoins":["100","200","300"],)"
    R"("DropTypeCount":[[1,0,0,0,0],[0,1,0,0,0],[2,0,1,0,9]],)"
    R"("DropNumRange":[[{"Min":1,"Max":2},{"Min":1,"Max":2},{"Min":1,"Max":2},{"Min":1,"Max":2},{"Min":1,"Max":2}],)"
    R"([{"Min":5,"Max":6},{"Min":5,"Max":6},{"Min":5,"Max":6},{"Min":5,"Max":6},{"Min":5,"Max":6}],)"
    R"([{"Min":10,"Max":20},{"Min":10,"Max":20},{"Min":10,"Max":20},{"Min":10,"Max":20},{"Min":10,"Max":20}]]})";

class TraitRewardTest : public RewardTest
{
protected:
    std::map<std::string, std::string> ExtraSources() const override
    {
        // The rows the trait stage refers to.
        auto one = [](const std::string& table)
        { return Rows({BattleFixture::Row(table, Json::object()).dump()}); };
        return {{"battle_tbtraitstage", Rows({TraitStage})},
                {"battle_tbscene", one("battle_tbscene")},
                {"battle_tbunitstyle", one("battle_tbunitstyle")},
                {"battle_tbenemystats", one("battle_tbenemystats")}};
    }

    // Sums the amounts per props id, so a test can compare whole grants without caring about
    // order. Two entries for the same props merge into one.
    std::map<int, BigInteger> Granted(const RewardList& drops)
    {
        std::map<int, BigInteger> granted;
        for (const auto& [props, amount] : drops)
            granted[props->Id] += amount;
        return granted;
    }
};

// Passed ids outside 1..3 are clamped: 0 gives the 100 coins of wave 1 and 99 gives the 300 of
// wave 3.
TEST_F(TraitRewardTest, TheWaveReachedPicksTheEntriesClampedIntoTheLists)
{
    Own("Pet", {1, 2});
    Own("Weapon", {21});
    struct Case
    {
        int passedId;
        int coins;
        std::vector<int> items;  // props ids granted besides the coins
    };
    // Wave 3 asks 2 Common (only pet 1 and weapon 21 are owned Commons), 1 Rare (none owned) and 9
    // Legendary (none owned).
    const std::vector<Case> cases = {
        {0, 100, {Pet(1), Weapon(21)}}, {1, 100, {Pet(1), Weapon(21)}},  {2, 200, {Pet(2)}},
        {3, 300, {Pet(1), Weapon(21)}}, {99, 300, {Pet(1), Weapon(21)}},
    };
    for (const Case& c : cases)
    {
        RewardList drops;
        // Coins pile up over the loop, so each case measures its own gain from a fresh starting
        // amount.
        const BigInteger coinsBefore = m_Data->GetPropsNum(TraitCoin);
        TbTraitStageExt::GetRewardAndHandler(c.passedId, drops);
        ASSERT_FALSE(drops.empty());
        EXPECT_EQ(drops[0].first->Id, TraitCoin);
        EXPECT_EQ(drops[0].second, c.coins) << c.passedId;
        EXPECT_EQ(m_Data->GetPropsNum(TraitCoin) - coinsBefore, c.coins);
        std::vector<int> items;
        // Entry 0 is the coins, checked above; the items start at 1.
        for (std::size_t i = 1; i < drops.size(); ++i)
            items.push_back(drops[i].first->Id);
        // The order in which items are drawn is not part of the contract, so both sides are sorted
        // before comparing.
        std::sort(items.begin(), items.end());
        std::vector<int> expected = c.items;
        std::sort(expected.begin(), expected.end());
        // Wave 1 counts one Common: either owned one.
        if (c.passedId <= 1)
        {
            // For these two cases the expected list names the candidates, not the result: only one
            // of the two is granted.
            ASSERT_EQ(items.size(), 1u);
            EXPECT_TRUE(items[0] == Pet(1) || items[0] == Weapon(21));
        }
        else
        {
            // In wave 3 the two Commons asked for are exactly the two owned, so both must come
            // once each, and the rarities with nothing owned add no entries.
            EXPECT_EQ(items, expected) << c.passedId;
        }
    }
}

TEST_F(TraitRewardTest, AmountsComeFromTheRaritysRangeWithoutItsMax)
{
    Own("Pet", {1});
    Own("Weapon", {21});
    std::map<int, int> amounts;
    // Each call yields two Commons, so 300 calls give 600 amounts, enough to make a missing value
    // practically impossible.
    for (int i = 0; i < 300; ++i)
    {
        RewardList drops;
        TbTraitStageExt::GetRewardAndHandler(3, drops);
        for (std::size_t k = 1; k < drops.size(); ++k)
        {
            const int amount = drops[k].second.ToInt32();
            EXPECT_GE(amount, 10);
            EXPECT_LT(amount, 20);
            ++amounts[amount];
        }
    }
    // The range [10, 20) holds the ten values 10..19, and every one must turn up.
    EXPECT_EQ(amounts.size(), 10u);
}

TEST_F(TraitRewardTest, GrantsOneListWithTheTraitPassReason)
{
    Own("Pet", {2});
    // The log has to exist before the call to hear its events.
    PropsEventLog events;
    RewardList drops;
    TbTraitStageExt::GetRewardAndHandler(2, drops);
    // Coins and pet arrive in one event carrying two deltas, not in one event each.
    ASSERT_EQ(events.multi.size(), 1u);
    ASSERT_NE(events.multi[0].PropsDeltaList, nullptr);
    ASSERT_EQ(events.multi[0].PropsDeltaList->size(), 2u);
    for (const auto& record : events.records)
        EXPECT_EQ(record.Type, PropsDeltaType::Drop_DungeonTraitPass);
    // Wave 2 has the range [5, 6), which leaves 5 as the only possible amount.
    EXPECT_EQ(m_Data->GetPropsNum(Pet(2)), 5);
    EXPECT_EQ(m_Data->syncTimer, DataMgr::TimerNow);
}

// Nothing is owned here, so the one item wave 2 asks for cannot be drawn: the 200 coins are still
// granted and the shortage is logged as a warning.
TEST_F(TraitRewardTest, WithoutOwnedItemsOnlyTheCoinsCome)
{
    RewardList drops;
    TbTraitStageExt::GetRewardAndHandler(2, drops);
    EXPECT_EQ(Granted(drops), (std::map<int, BigInteger>{{TraitCoin, 200}}));
    EXPECT_TRUE(m_Log.Contains(Platform::LogType::Warning, "拥有的道具数量为0 或者 配置为0"));
}

}  // namespace
}  // namespace Ostrand::Game
