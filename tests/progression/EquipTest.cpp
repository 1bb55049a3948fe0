/*
 * Follows weapons and armors from the first gain through shard upgrades, batched gains, equipping
 * and the choice of the best item, and checks the summon experience with its ranking score. Items
 * enter as prop deltas through Give, and the outcome is read from DataMgr, the record, the red
 * dots and a count of stat change events. Expected totals follow from the default rows described
 * above the fixture class.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProgressionFixture.h"
#include "core/events/CombineEvents.h"
#include "core/events/ShopEvents.h"
#include "core/events/StatsEvents.h"

namespace Ostrand::Game
{
namespace
{

using namespace Testing;
using Cfg::PropsType;
using Platform::BigInteger;

// Default weapon 1 (and armor 1): owned 100 + 50 per level above 1, 5100 at level 100; equipped
// 500 + 100 per level above 1. Shards per level: 2 up to level 10, 5 to 30, 10 to 60, 20 to 100.
class EquipTest : public ProgressionTest
{
protected:
    void SetUp() override
    {
        ProgressionTest::SetUp();
        Record().MaxMainStageId = 3;  // opens the gear summon
        // Added after the base set-up, so stat changes sent during that set-up are not counted.
        group.Add<EuipStatsValueChange>([this](EuipStatsValueChange&) { ++statChanges; });
    }
    void Give(PropsType kind, int id, int count)
    {
        // HandlePropsDelta takes the count before the id, the reverse of Give's own order.
        m_Data->HandlePropsDelta(kind, count, id, false, PropsDeltaType::None);
    }
    // A read-only view of the record; a test that plants levels by hand writes through Record()
    // instead.
    const EquipData& Equip() { return *Record().EquipData; }

    Platform::ListenerGroup group;
    int statChanges = 0;
};

TEST_F(EquipTest, AFirstGainOwnsTheWeaponAtLevelOneAndLightsItsDots)
{
    ASSERT_FALSE(m_Unlocks->CheckSystemIsLocked(Cfg::SystemUnLockType::GearSummon));
    EXPECT_FALSE(m_Data->IsWeaponOwned(1));
    // An unowned weapon also reports level 1, so the level alone does not tell whether it is
    // owned.
    EXPECT_EQ(m_Data->GetWeaponLevel(1), 1);
    EXPECT_FALSE(m_Data->EquipWeapon(1));  // not owned
    EXPECT_FALSE(m_Data->EquipWeapon(99));  // no row

    Give(PropsType::Weapon, 1, 1);
    EXPECT_TRUE(m_Data->IsWeaponOwned(1));
    // The pair is level and shards: the gained weapon itself counts as the first shard.
    EXPECT_EQ(m_Data->GetEquipWeaponLvAndNum(1), std::make_pair(1, 1));
    EXPECT_EQ(m_Data->EquipAtkStats.ToString(), "100");
    EXPECT_EQ(statChanges, 1);
    EXPECT_FALSE(Lit("SlimeWeaponEnhance"));  // 1 shard, 2 needed
    EXPECT_TRUE(Lit("SlimeWeaponMaxEffect"));  // nothing equipped
    Give(PropsType::Weapon, 1, 1);
    EXPECT_TRUE(Lit("SlimeWeaponEnhance"));

    // Taken before equipping, to be compared with the values after it.
    const BigInteger atk = m_Data->GetFinalStatsValue(Cfg::StatsType::ATK);
    const BigInteger power = m_Data->finalPower;
    EXPECT_TRUE(m_Data->EquipWeapon(1));
    EXPECT_EQ(Equip().UsingWeaponId, 1);
    // 100 for owning it plus 500 for wearing it, both at level 1.
    EXPECT_EQ(m_Data->EquipAtkStats.ToString(), "600");
    EXPECT_FALSE(Lit("SlimeWeaponMaxEffect"));
    EXPECT_GT(m_Data->GetFinalStatsValue(Cfg::StatsType::ATK), atk);
    EXPECT_GT(m_Data->finalPower, power);
}

TEST_F(EquipTest, ShardsTakeAWeaponToLevelOneHundredWhereTheMaxOwnedEffectCounts)
{
    // 9 x 2 + 20 x 5 + 30 x 10 + 40 x 20 = 1218 shards from level 1 to 100.
    Give(PropsType::Weapon, 1, 1 + 1218);
    // Started after the gain, so that the counts below cover the upgrades alone.
    SpendingLog spending;
    int level = 0;
    int num = 0;
    int upgrades = 0;
    // A successful call puts the new level and the shards left into level and num. The call that
    // ends the loop is refused, and afterwards they read 100 and 1.
    while (m_Data->UpgradeWeapon(1, level, num))
    {
        ++upgrades;
        // 100 + 98 x 50 = 5000, the last level that follows the per-level step.
        if (level == 99)
        {
            EXPECT_EQ(m_Data->EquipAtkStats.ToString(), "5000");
        }
    }
    EXPECT_EQ(upgrades, 99);
    EXPECT_EQ(level, 100);
    // 1219 shards given, 1218 spent.
    EXPECT_EQ(num, 1);
    EXPECT_EQ(m_Data->EquipAtkStats.ToString(), "5100");  // not 100 + 99 x 50 = 5050
    EXPECT_EQ(spending.Count(PropsDeltaType::Cost_UpgradeWeapon), 99);
    EXPECT_FALSE(Lit("SlimeWeaponEnhance"));

    // Armors spend under the same reason; too few shards change nothing.
    Give(PropsType::Armor, 1, 2);
    // The first upgrade costs 2 shards and uses up all of them, so the next call is refused and
    // level 2 with 0 shards remains.
    EXPECT_TRUE(m_Data->UpgradeArmor(1, level, num));
    EXPECT_FALSE(m_Data->UpgradeArmor(1, level, num));
    EXPECT_EQ(level, 2);
    EXPECT_EQ(num, 0);
    EXPECT_EQ(spending.Count(PropsDeltaType::Cost_UpgradeWeapon), 100);
    EXPECT_EQ(m_Data->EquipHpStats.ToString(), "150");
}

TEST_F(EquipTest, ABatchedFirstGainOwnsAtOnceAndTheStatsFollowAtTheBatchEnd)
{
    std::vector<std::string> seen;
    group.Add<PropsNumUpdateEvent>(
        [&](PropsNumUpdateEvent&)
        { seen.push_back(std::to_string(m_Data->IsWeaponOwned(3)) + " " + m_Data->EquipAtkStats.ToString()); });
    m_Data->HandlePropsDeltaList(PropsTypeDeltaList{{PropsType::Weapon, 3, 1}, {PropsType::Weapon, 1, 1}},
                                 PropsDeltaType::None);
    // By the second entry the first one's weapon is owned; no stats before the batch ends.
    ASSERT_EQ(seen.size(), 2u);
    // "1" says weapon 3 is owned, "0" is the attack total, which has not been worked out yet.
    EXPECT_EQ(seen[1], "1 0");
    EXPECT_EQ(m_Data->EquipAtkStats.ToString(), "500");  // 400 + 100
    // One recalculation serves both gains.
    EXPECT_EQ(statChanges, 1);
}

TEST_F(EquipTest, TheBestItemIsStrictlyGreaterInRecordOrderAndUnknownIdsAreSkipped)
{
    Give(PropsType::Weapon, 2, 1);
    Give(PropsType::Weapon, 1, 1);  // the same effects as weapon 2, met later
    // Both give 500 when worn, and an equal value does not replace the one found first, so weapon
    // 2 stays.
    EXPECT_EQ(m_Data->GetOwnedBestWeaponIdAdnStats(), std::make_pair(2, BigInteger(500)));
    Equip();
    // Levels written straight into the record bypass the gain handling, so RefreshEquipmentStats
    // has to be called before the totals are read.
    Record().EquipData->WeaponsLevel[999] = 5;
    Record().EquipData->WeaponsLevel[1] = 3;
    m_Data->RefreshEquipmentStats();
    EXPECT_EQ(m_Data->EquipAtkStats.ToString(), "300");  // 100 + 200, id 999 left out
    int cfgId = -1;
    EXPECT_TRUE(m_Data->HasHighStatsWeapon(cfgId));
    // At level 3 weapon 1 gives 500 + 2 x 100 = 700 when worn, against 500 for weapon 2.
    EXPECT_EQ(cfgId, 1);
    ASSERT_TRUE(m_Data->EquipWeapon(1));
    EXPECT_FALSE(m_Data->HasHighStatsWeapon(cfgId));
    // With nothing better to offer, the output is set to 0 and does not keep the earlier id.
    EXPECT_EQ(cfgId, 0);
}

TEST_F(EquipTest, SummonExpIsAddedAnnouncedAndRanked)
{
    std::vector<std::string> seen;
    group.Add<ShopExpUpdateEvent>(
        [&](ShopExpUpdateEvent& m)
        { seen.push_back(std::to_string(m.OldExp) + ">" + std::to_string(m.NewExp) + "+" + std::to_string(m.DeltaExp)); });
    group.Add<RankingScoreHandleEvent>(
        [&](RankingScoreHandleEvent& m)
        {
            // Scores of other rankings are left out, since the update request below is not limited
            // to this one.
            if (m.Type == Cfg::RankActivity::MagicGearScoreRank)
                seen.push_back("rank " + std::to_string(m.FinalScore));
        });
    m_Data->AddEquipShopExp(3);
    m_Data->AddEquipShopExp(4);
    RankingInfosUpdateEvent::SendEventMessage(true);
    // The order matters: each gain announces the experience before its score. The last "rank 7"
    // answers the update request, which sends the score again without any gain.
    EXPECT_EQ(seen, (std::vector<std::string>{"0>3+3", "rank 3", "3>7+4", "rank 7", "rank 7"}));
    EXPECT_EQ(m_Data->GetEquipShopExp(), 7);
}

}  // namespace
}  // namespace Ostrand::Game
