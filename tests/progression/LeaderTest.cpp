/*
 * Exercises feeding crystals to leaders, the effects and skill their levels unlock, buying and
 * switching leaders, and the total level sent to the rankings. A test usually writes a leader
 * straight into the record, grants props through the data manager, starts its listeners, calls one
 * operation, then compares the record, the caches, the badges and the events heard. Direct record
 * writes refresh no cache or badge, so tests that depend on those call the matching refresh first.
 * Listeners start after the setup grants, so that the grants are not counted as results.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProgressionFixture.h"
#include "config/global/CfgCommon.h"
#include "core/events/GrowthEvents.h"
#include "core/events/ShopEvents.h"
#include "core/events/StatsEvents.h"

namespace Ostrand::Game
{
namespace
{

using namespace Testing;
using Cfg::PropsType;
using Cfg::StatsType;
using Platform::BigInteger;

constexpr int Gem = 2;
constexpr int Crystal = 4;
constexpr int CP = 6;
// A leader has two numbers: its id, which keys the record's leader map, and the id of the prop
// that brings it. The badge node is named after the prop, not the leader.
constexpr int SecondLeader = 2;
constexpr int SecondLeaderProp = 4802;
constexpr int SecondHead = 5302;

// The default data with a crystal worth 100 exp; the feed costs 100 exp a level at levels 1 to 10,
// 150 at 11 to 20 and so on, up to level 100.
class LeaderTest : public ProgressionTest
{
protected:
    void EditTables(Cfg::TableFiles& files) override
    {
        // Starts from the default row and writes it back whole, so settings a test does not touch
        // keep their default values.
        auto common = DefaultRows<Cfg::Global::CfgCommon>("global_tbcommon");
        common[0].CrystalExp = 100;
        EditCommon(common[0]);
        TestCfg::WriteTable<Cfg::Global::TbCommon>(files, common);
    }
    // Runs after CrystalExp is set and before the table is written, so a derived fixture can
    // change prices and still have the 100 exp crystal.
    virtual void EditCommon(Cfg::Global::CfgCommon&) {}

    void GiveCrystals(int n) { m_Data->HandlePropsDelta(Crystal, n, false, PropsDeltaType::None); }
    // Bypasses the feeding code: nothing is paid, announced or recalculated, and any level is
    // accepted, even one past the top or for an id the table lacks.
    void SetLeader(int id, int level, int exp) { Record().Leaders[id] = {level, exp}; }
    int Held(int propsId) { return m_Data->GetPropsNum(propsId).ToInt32(); }

    // Records what is announced from its construction on. The handlers capture this, so an
    // instance must stay where it was built and not be copied or moved.
    struct Heard
    {
        Heard()
        {
            group.Add<LeaderUpgradeEvent>([this](LeaderUpgradeEvent& m) { upgrades.push_back(m.NewLevel); });
            group.Add<LeaderStatsEnhanceUpgrade>([this](LeaderStatsEnhanceUpgrade&) { ++statEvents; });
            group.Add<PropsNumUpdateEvent>(
                [this](PropsNumUpdateEvent& m)
                {
                    // A feed changes the crystal count too; without this filter its delta would
                    // land among the CP changes.
                    if (m.Cfg->Type == PropsType::CP)
                        cpDeltas.push_back(m.DeltaNum.ToInt32());
                });
            group.Add<RankingScoreHandleEvent>(
                [this](RankingScoreHandleEvent& m)
                {
                    if (m.Type == Cfg::RankActivity::ProgressRolesTotalLevel)
                        totals.push_back(static_cast<int>(m.FinalScore));
                });
        }
        Platform::ListenerGroup group;
        std::vector<int> upgrades;
        std::vector<int> cpDeltas;
        std::vector<int> totals;
        int statEvents = 0;
    };
};

TEST_F(LeaderTest, ACrystalFeedsExpThatMayCarrySeveralLevelsAndGrantsOneCpPerLevel)
{
    struct Case
    {
        const char* name;
        int level, exp, expBonus;
        int newLevel, newExp;
    };
    // The bonus is in ten-thousandths on top of the base: 20000 makes 100 x 3 = 300 exp. With the
    // 80 held that is 380; levels 9, 10 and 11 take 100, 100 and 150, leaving 30 at level 12. In
    // the last case 100000 makes 1100 exp, and level 99 takes 550 of it.
    const Case cases[] = {
        {"300 exp from level 9 with 80: 100 + 100 + 150 paid", 9, 80, 20000, 12, 30},
        {"a bonus of 5000 makes 150 exp, short of the 200 of level 21", 21, 0, 5000, 21, 150},
        {"the top level stops the climb; the rest stays as exp", 99, 0, 100000, 100, 550},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetLeader(1, c.level, c.exp);
        m_Data->MasteryCommonStats[StatsType::ExpBonus] = c.expBonus;
        // The level was written directly, so the cache still reflects the previous case.
        // Rebuilding it here makes the ATK read below a fair baseline for the feed that gains no
        // level.
        m_Data->RefreshLeaderOwnEffectStats();
        GiveCrystals(1);
        // CP piles up from case to case, so the gain is measured against the amount held just
        // before the feed.
        const int cp = Held(CP);
        const BigInteger atk = StatsOf(m_Data->LeaderOwnedEffectStats, StatsType::ATK);
        SpendingLog spending;
        Heard heard;
        m_Data->syncTimer = DataMgrCore::TimerIdle;

        m_Data->UpgradeLeaderLevel(1);

        EXPECT_EQ(m_Data->GetLeaderLevel(1), c.newLevel);
        EXPECT_EQ(m_Data->GetLeaderExp(1), c.newExp);
        EXPECT_EQ(Held(Crystal), 0);
        EXPECT_EQ(Held(CP), cp + c.newLevel - c.level);
        // A feed without a level still announces its CP change of 0.
        EXPECT_EQ(heard.cpDeltas, std::vector<int>{c.newLevel - c.level});
        // Leader 1 is the sole leader in the record, so the total equals its level. The score is
        // sent even when the feed gains no level.
        EXPECT_EQ(heard.totals, std::vector<int>{c.newLevel});
        EXPECT_EQ(spending.Count(PropsDeltaType::Cost_LeaderUpgrade), 1);
        EXPECT_NE(m_Data->syncTimer, DataMgrCore::TimerNow);  // no immediate save
        if (c.newLevel != c.level)
        {
            EXPECT_EQ(heard.upgrades, std::vector<int>{c.newLevel});
            EXPECT_EQ(heard.statEvents, 1);
        }
        else
        {
            EXPECT_TRUE(heard.upgrades.empty());
            EXPECT_EQ(heard.statEvents, 0);
            EXPECT_EQ(StatsOf(m_Data->LeaderOwnedEffectStats, StatsType::ATK), atk);
        }
    }
    // At the top the leader takes no crystal, and the upgrade badge is dark for it.
    GiveCrystals(1);
    // Leader 1 still stands at level 100 with 550 exp from the last case.
    m_Data->UpgradeLeaderLevel(1);
    EXPECT_EQ(Held(Crystal), 1);
    EXPECT_EQ(m_Data->GetLeaderExp(1), 550);
    EXPECT_FALSE(Lit(RedDotMgr::LeaderUpgrade));
}

TEST_F(LeaderTest, FeedsThatCannotPayChangeNothing)
{
    SetLeader(1, 5, 10);
    Heard heard;
    m_Data->UpgradeLeaderLevel(1);  // no crystal
    GiveCrystals(1);
    EXPECT_TRUE(Lit(RedDotMgr::LeaderUpgrade));
    // The crystal from the step above is still held, so what stops this feed is the level, not an
    // empty purse.
    SetLeader(1, 100, 10);
    m_Data->UpgradeLeaderLevel(1);  // at the top
    EXPECT_EQ(Held(Crystal), 1);
    EXPECT_EQ(m_Data->GetLeaderExp(1), 10);
    EXPECT_TRUE(heard.cpDeltas.empty());
    EXPECT_TRUE(heard.totals.empty());
    // A stored level past the top (an old record) takes no crystal either: the badge stays dark.
    SetLeader(1, 105, 0);
    // Needed because the level was written directly. The badge was lit earlier in this test, so
    // the refresh has to be able to leave it dark.
    m_Data->RefreshLeaderUpgradeRedDots();
    EXPECT_FALSE(Lit(RedDotMgr::LeaderUpgrade));
}

// Levels 11 to 20 priced at 0 by the data.
class LeaderFreeLevelTest : public LeaderTest
{
protected:
    void EditCommon(Cfg::Global::CfgCommon& common) override
    {
        // The price moves by Delta every Grade levels: 100 at levels 1 to 10, then 100 - 100 = 0
        // at 11 to 20.
        common.LeaderUpgrade.Base = 100;
        common.LeaderUpgrade.Delta = -100;
        common.LeaderUpgrade.Grade = 10;
    }
};

TEST_F(LeaderFreeLevelTest, ALevelPricedAtZeroEndsTheClimbAndIsNeverFedFrom)
{
    SetLeader(1, 10, 0);
    // 100 x 5 = 500 exp. Level 10 takes 100 and the remaining 400 stay at level 11, because a
    // price of 0 means no further level, not a free one.
    m_Data->MasteryCommonStats[StatsType::ExpBonus] = 40000;  // 500 exp
    GiveCrystals(2);
    m_Data->UpgradeLeaderLevel(1);
    EXPECT_EQ(m_Data->GetLeaderLevel(1), 11);
    EXPECT_EQ(m_Data->GetLeaderExp(1), 400);
    // The second crystal must survive: a leader whose next level has no price is refused before
    // anything is paid.
    m_Data->UpgradeLeaderLevel(1);
    EXPECT_EQ(Held(Crystal), 1);
    EXPECT_EQ(m_Data->GetLeaderLevel(1), 11);
}

TEST_F(LeaderTest, EveryOwnedLeaderAddsItsUnlockedEffectsInFull)
{
    // Effects unlock at levels 10, 20, 30. Leader 1: ATK 500, HP 500, CG 500; leader 2: HP 1500,
    // ATK 800, CHD 1000; leader 3: ATK 2500, SD 1500, MS 300. A leader the table lacks is left out.
    SetLeader(1, 10, 0);
    SetLeader(2, 9, 0);
    SetLeader(3, 29, 0);
    SetLeader(77, 50, 0);
    m_Data->RefreshLeaderOwnEffectStats();
    // Held by reference, so the checks after the level gain read the rebuilt cache and not a copy
    // of the old one.
    const auto& stats = m_Data->LeaderOwnedEffectStats;
    EXPECT_EQ(StatsOf(stats, StatsType::ATK), 500 + 2500);
    EXPECT_EQ(StatsOf(stats, StatsType::SD), 1500);
    EXPECT_EQ(StatsOf(stats, StatsType::HP), 0);
    EXPECT_EQ(StatsOf(stats, StatsType::MS), 0);
    EXPECT_EQ(StatsOf(stats, StatsType::CHD), 0);

    // The fight power follows a level gain.
    const std::string power = Record().Power;
    GiveCrystals(2);
    SetLeader(2, 19, 0);
    m_Data->UpgradeLeaderLevel(2);  // 100 of 150: no level
    // 140 + 100 = 240 covers the 150 of level 19. The cache was last built with leader 2 at level
    // 9, so its HP from level 10 and ATK from level 20 both appear now: a level gain rebuilds the
    // sums from the stored levels instead of adding the newest effect.
    SetLeader(2, 19, 140);
    m_Data->UpgradeLeaderLevel(2);
    EXPECT_EQ(m_Data->GetLeaderLevel(2), 20);
    EXPECT_EQ(StatsOf(stats, StatsType::HP), 1500);
    EXPECT_EQ(StatsOf(stats, StatsType::ATK), 500 + 2500 + 800);
    EXPECT_NE(Record().Power, power);
}

TEST_F(LeaderTest, TheLeaderSkillOpensAtItsLevelAndAMissingLeaderReadsLevelOne)
{
    // Level 1 is a default for reading and does not mean the leader is owned; the purchase test
    // checks ownership separately.
    EXPECT_EQ(m_Data->GetLeaderLevel(SecondLeader), 1);
    EXPECT_EQ(m_Data->GetLeaderExp(SecondLeader), 0);
    EXPECT_FALSE(m_Data->IsLeaderSkillUnlocked(SecondLeader));
    SetLeader(1, 4, 0);
    EXPECT_FALSE(m_Data->IsLeaderSkillUnlocked(1));
    SetLeader(1, 5, 0);
    EXPECT_TRUE(m_Data->IsLeaderSkillUnlocked(1));
}

TEST_F(LeaderTest, BuyingPaysTheGemsOnceAndBringsTheMarkedLeaderAndItsHead)
{
    const std::string leaderNode = "Leader_" + std::to_string(SecondLeaderProp);
    const std::string headNode = "Head_" + std::to_string(SecondHead);
    SpendingLog spending;

    // 2000 gems asked, 300 held: nothing moves.
    m_Data->BuyLeader(SecondLeader);
    EXPECT_FALSE(m_Data->IsLeaderOwned(SecondLeader));
    EXPECT_EQ(Held(Gem), 300);
    EXPECT_EQ(Held(SecondLeaderProp), 0);

    // 300 + 2000 = 2300, so paying 2000 leaves the starting 300.
    m_Data->HandlePropsDelta(Gem, 2000, false, PropsDeltaType::None);
    m_Data->BuyLeader(SecondLeader);
    EXPECT_EQ(Held(Gem), 300);
    EXPECT_TRUE(m_Data->IsLeaderOwned(SecondLeader));
    EXPECT_EQ(m_Data->GetLeaderLevel(SecondLeader), 1);
    EXPECT_EQ(Record().NewLeaders, std::vector<int>{SecondLeader});
    EXPECT_TRUE(Lit(leaderNode));
    EXPECT_TRUE(m_Data->IsPlayerDecoOwned(SecondHead));
    EXPECT_EQ(Record().PlayerDecoData->NewPlayerDecos, std::vector<int>{SecondHead});
    EXPECT_TRUE(Lit(headNode));
    EXPECT_EQ(spending.Count(PropsDeltaType::Cost_LeaderBuy), 1);

    // Owned: a second purchase pays nothing; another copy brings no second head.
    m_Data->BuyLeader(SecondLeader);
    // Grants the prop directly, past the purchase, to show that the head comes with the first copy
    // and not with each one.
    m_Data->HandlePropsDelta(SecondLeaderProp, 1, false, PropsDeltaType::None);
    EXPECT_EQ(Held(Gem), 300);
    EXPECT_EQ(Held(SecondHead), 1);
    EXPECT_EQ(spending.Count(PropsDeltaType::Cost_LeaderBuy), 1);

    // Looking at the leader clears both its new mark in the record and its badge.
    m_Data->CheckNewLeaders(SecondLeader);
    EXPECT_TRUE(Record().NewLeaders.empty());
    EXPECT_FALSE(Lit(leaderNode));
}

TEST_F(LeaderTest, ChangingTheLeaderSavesAtOnceAndTellsTheBattle)
{
    std::vector<int> heard;
    Platform::ListenerGroup group;
    group.Add<UsingLeaderChangeEvent>([&](UsingLeaderChangeEvent& m) { heard.push_back(m.LeaderId); });
    // Set to idle first, so that TimerNow below can come from the change alone.
    m_Data->syncTimer = DataMgrCore::TimerIdle;
    m_Data->ChangeUsingLeader(SecondLeader);
    EXPECT_EQ(Record().LeaderId, SecondLeader);
    EXPECT_EQ(m_Data->syncTimer, DataMgrCore::TimerNow);
    EXPECT_EQ(heard, std::vector<int>{SecondLeader});
}

TEST_F(LeaderTest, TheRankingsGetTheTotalLevelOnTheirFirstRefresh)
{
    SetLeader(2, 7, 0);
    Heard heard;
    RankingInfosUpdateEvent::SendEventMessage(false);
    RankingInfosUpdateEvent::SendEventMessage(true);
    // Leader 1 counts with its starting level 1. Two refreshes yield a single score, so the total
    // is not sent again.
    EXPECT_EQ(heard.totals, std::vector<int>{1 + 7});
}

}  // namespace
}  // namespace Ostrand::Game
