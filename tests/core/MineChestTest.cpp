/*
 * Draws chest contents at random and checks which ids can come, how many, and how often. A chest
 * first picks one of its pools by weight; a pool with rarity weights then draws ids of its kind
 * through GetProp, which most tests call directly. As the results are random, tests either repeat
 * a draw many times or use data that leaves one possible outcome. Unsuitable data has to end in an
 * error line and a short or empty result, never in an endless loop.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "RewardFixture.h"
#include "config/output/CfgChest.h"
#include "core/reward/CfgChestExt.h"
#include "core/unlock/SystemUnLockMgr.h"

namespace Ostrand::Game
{
namespace
{

using namespace Testing;
using namespace Testing::RewardProps;
using Cfg::PropsType;

// The weights go in as raw JSON, so a pool without any passes "[]"; the other texts are quoted
// here but not escaped.
std::string PoolJson(const std::string& kind, int num, const std::string& rollType, int possibility,
                     const std::string& weights)
{
    return "{\"PropsType\":\"" + kind + "\",\"Num\":" + std::to_string(num) + ",\"RollType\":\"" + rollType +
           "\",\"Possibility\":" + std::to_string(possibility) + ",\"SummonPossibilitys\":" + weights + "}";
}

std::string ChestRow(int id, int limit, const std::vector<std::string>& pools)
{
    return "{\"Id\":" + std::to_string(id) + ",\"PropIdLimit\":" + std::to_string(limit) +
           ",\"PropProbability\":" + List(pools) + "}";
}

// The pairs are rarity and weight. The cast takes any number, so a test can also weight a rarity
// that no pet has, such as 7.
std::vector<Cfg::SummonPossibility> RarityWeights(const std::vector<std::pair<int, int>>& weights)
{
    std::vector<Cfg::SummonPossibility> list;
    for (const auto& [rarity, weight] : weights)
    {
        Cfg::SummonPossibility s;
        s.Rarity = static_cast<Cfg::RarityType>(rarity);
        s.Possibility = weight;
        list.push_back(s);
    }
    return list;
}

int Total(const PropCounts& counts)
{
    int total = 0;
    for (const auto& [id, count] : counts)
        total += count;
    return total;
}

class MineChestTest : public RewardTest
{
protected:
    // Chest 1 sets a gem pool of weight 1 against a pet pool of weight 3. Chest 2 has a single
    // pool of weight 0, so no pool can be picked from it.
    std::map<std::string, std::string> ExtraSources() const override
    {
        // Pet 6 (rarity 5) is not valid and pet 4 still locked: never drawn.
        return {{"pet_tbpet", Rows({PetRow(1, 1), PetRow(2, 2), PetRow(3, 3), PetRow(4, 4, true, true),
                                    PetRow(5, 5), PetRow(6, 5, false)})},
                {"output_tbchest", Rows({ChestRow(1, 3,
                                                  {PoolJson("Gem", 25, "None", 1, "[]"),
                                                   PoolJson("Pet", 2, "None", 3, Weights({{2, 1}, {3, 1}}))}),
                                         ChestRow(2, 3, {PoolJson("Gem", 25, "None", 0, "[]")})})}};
    }
    void SetUp() override
    {
        // The base fixture is set up first, before the unlock manager is added to its engine.
        RewardTest::SetUp();
        m_Engine->Singletons().CreateSingleton<SystemUnLockMgr>(0);
    }
    const Cfg::Output::CfgChest& Chest(int id) { return Cfg::Output::TbChest::Instance()->Get(id); }
};

TEST_F(MineChestTest, LimitOneGivesTheWholeCountToTheFirstDraw)
{
    // The arguments after the weights are the count to give, the limit on distinct ids, and
    // whether pets not yet owned may come.
    const PropCounts counts =
        CfgChestExt::GetProp(PropsType::Pet, RarityWeights({{1, 1}, {2, 1}}), 5, 1, true);
    ASSERT_EQ(counts.size(), 1u);
    EXPECT_EQ(counts.begin()->second, 5);
}

TEST_F(MineChestTest, DrawsUntilTheDistinctCountAndRaisesCountsOfRepeats)
{
    // One lucky draw would prove little, so the draw is repeated 50 times.
    for (int round = 0; round < 50; ++round)
    {
        const PropCounts counts =
            CfgChestExt::GetProp(PropsType::Pet, RarityWeights({{1, 1}, {2, 1}, {3, 1}, {5, 1}}), 3, 3, true);
        ASSERT_EQ(counts.size(), 3u);
        // A repeated id does not help to reach three distinct ones but still raises its count, so
        // the total can be above 3.
        EXPECT_GE(Total(counts), 3);
        EXPECT_FALSE(counts.contains(Pet(6)));
    }
}

TEST_F(MineChestTest, InvalidAndLockedItemsAreNeverDrawn)
{
    for (int round = 0; round < 50; ++round)
    {
        // Rarity 4 has just the locked pet, so landing on it must lead to another draw and not to
        // an empty result. Rarity 5 still gives pet 5, although pet 6 shares it.
        const PropCounts counts = CfgChestExt::GetProp(PropsType::Pet, RarityWeights({{3, 1}, {4, 1}, {5, 1}}), 1,
                                                       1, true);
        ASSERT_EQ(counts.size(), 1u);
        const int id = counts.begin()->first;
        EXPECT_TRUE(id == Pet(3) || id == Pet(5)) << id;
    }
}

TEST_F(MineChestTest, OnlyOwnedItemsUnlessNew)
{
    Own("Pet", {3});
    // With new pets ruled out, the owned pet 3 can still be drawn, and a count of 1 under a limit
    // of 2 gives it once.
    const PropCounts counts = CfgChestExt::GetProp(PropsType::Pet, RarityWeights({{3, 1}}), 1, 2, false);
    EXPECT_EQ(counts, (PropCounts{{Pet(3), 1}}));
}

TEST_F(MineChestTest, UnsuitableDataEndsTheDrawWithWhatItHas)
{
    EXPECT_TRUE(CfgChestExt::GetProp(PropsType::Gold, RarityWeights({{1, 1}}), 1, 1, true).empty());
    EXPECT_TRUE(m_Log.Contains(Platform::LogType::Error, "未处理类型=Gold"));

    // Only two pets of rarities 1 and 2, three asked for.
    const PropCounts few = CfgChestExt::GetProp(PropsType::Pet, RarityWeights({{1, 1}, {2, 1}}), 3, 5, true);
    // The third id never turns up, so the draw runs out of tries and returns the two it has.
    EXPECT_EQ(few.size(), 2u);
    // A weighted rarity without candidates is drawn again, not indexed.
    const PropCounts none = CfgChestExt::GetProp(PropsType::Pet, RarityWeights({{7, 1}}), 2, 5, true);
    EXPECT_TRUE(none.empty());
    // A limit below num - 1 can never hold num ids.
    const PropCounts limited =
        CfgChestExt::GetProp(PropsType::Pet, RarityWeights({{1, 1}, {2, 1}, {3, 1}, {5, 1}}), 4, 2, true);
    // With a limit of 2 a new id is still taken while two are held, and none after that, so the
    // result stops at 3 of the 4 asked for.
    EXPECT_EQ(limited.size(), 3u);
    int bounded = 0;
    for (const std::string& text : m_Log.Texts(Platform::LogType::Error))
        bounded += text.find("distinct props drawn within the tries") != std::string::npos;
    // The three pet draws above each ran out of tries once. The gold call ended earlier, with its
    // own error.
    EXPECT_EQ(bounded, 3);
}

TEST_F(MineChestTest, OpenChestDrawsAPoolThenItsProps)
{
    int gemPools = 0;
    // With a share of 0.25 over 4000 opens the standard deviation is about 0.007, so the margin of
    // 0.03 used below is more than four of them.
    constexpr int Opens = 4000;
    for (int i = 0; i < Opens; ++i)
    {
        const PropCounts counts = CfgChestExt::OpenChest(Chest(1));
        if (counts.contains(Gem))
        {
            // A pool without rarity weights: its count of the first props row of its kind.
            EXPECT_EQ(counts, (PropCounts{{Gem, 25}}));
            ++gemPools;
            continue;
        }
        // The pet pool asks for two ids, and its two weighted rarities have one pet each, so pets
        // 2 and 3 must both come.
        ASSERT_EQ(counts.size(), 2u);
        for (const auto& [id, count] : counts)
            EXPECT_TRUE(id == Pet(2) || id == Pet(3)) << id;
    }
    // Pool weights 1 : 3.
    EXPECT_NEAR(gemPools / double(Opens), 0.25, 0.03);

    // With a total weight of 0 there is nothing to pick from: the result is empty and an error is
    // logged.
    EXPECT_TRUE(CfgChestExt::OpenChest(Chest(2)).empty());
    EXPECT_TRUE(m_Log.Contains(Platform::LogType::Error, "no pool weight"));
}

// Rarity shares follow the weights: within 1.5 points over 40000 single draws (over 5 standard
// deviations), seed fixed.
TEST_F(MineChestTest, DrawFrequenciesFollowTheRarityWeights)
{
    constexpr int Draws = 40000;
    // The weights add up to 1000000, which gives the shares 0.6, 0.3 and 0.1 expected below.
    // Rarity 5 falls to pet 5 alone, as pet 6 is not valid.
    const auto weights = RarityWeights({{1, 600000}, {2, 300000}, {5, 100000}});
    std::map<int, int> counts;
    for (int i = 0; i < Draws; ++i)
    {
        const PropCounts one = CfgChestExt::GetProp(PropsType::Pet, weights, 1, 1, true);
        ASSERT_EQ(one.size(), 1u);
        ++counts[one.begin()->first];
    }
    EXPECT_NEAR(counts[Pet(1)] / double(Draws), 0.6, 0.015);
    EXPECT_NEAR(counts[Pet(2)] / double(Draws), 0.3, 0.015);
    EXPECT_NEAR(counts[Pet(5)] / double(Draws), 0.1, 0.015);
    // The lookups above have already put these three ids into the map, so a different size means
    // that some other id was drawn.
    EXPECT_EQ(counts.size(), 3u);
}

}  // namespace
}  // namespace Ostrand::Game
