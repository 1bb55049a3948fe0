/*
 * Checks how battle results move the stored stages: main stage waves with their boss and loop
 * mode, dungeon levels, rewards, ranking posts and the idle gold that depends on the stage. The
 * cases put the player at a position, report a result and compare the answer given to the battle
 * with the record. A second fixture replaces the idle reward table with three small rows, so its
 * sums can be followed by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../platform/CapturedLog.h"
#include "ProgressionFixture.h"
#include "config/battle/CfgMainStage.h"
#include "config/output/CfgOfflineReward.h"
#include "core/events/BattleEvents.h"
#include "core/events/GuideTaskEvents.h"
#include "core/events/ShopEvents.h"
#include "core/events/StatsEvents.h"
#include "core/util/TimeHelper.h"

namespace Ostrand::Game
{
namespace
{

using namespace Testing;
using Cfg::StageType;
using Cfg::RankActivity;

constexpr int GoldId = 1;
constexpr int GemKey = 23;
constexpr int CoinKey = 24;
constexpr int GemStageAd = 10;

// The default data: main stages 1-30 (stage 1 has four waves before its boss), dungeons of 20 levels
// (the trait one of 1), gem and coin dungeons open from stage 11.
class StageTest : public ProgressionTest
{
protected:
    // Also the index of the boss: waves count from 0, so the four waves of stage 1 are 0 to 3 and
    // its boss is 4.
    int WaveCount(int stageId) const { return Cfg::Battle::TbMainStage::Instance()->GetOrDefault(stageId)->WaveCount; }
    // Leaves the highest stage alone, so a case that depends on it has to set it as well.
    void At(bool inLoop, int stageId, int wave)
    {
        Record().InLoop = inLoop;
        Record().MainStageId = stageId;
        Record().MainStageWaveIndex = wave;
    }
    int Views(int adId) { return Record().AdData->SeeDays->contains(adId) ? (*Record().AdData->SeeDays)[adId] : 0; }
};

TEST_F(StageTest, WaveResultsMoveTheStageWaveAndLoopMode)
{
    struct Case
    {
        const char* name;
        bool inLoop;
        int stage, wave, maxStage;
        bool won;
        // The position expected next, in the order loop mode, stage, wave. The record must hold
        // the same.
        DataMgrStage::MainStageWave answer;
    };
    // Read from the table, so the boss cases keep hitting the boss if a wave count changes.
    const int b1 = WaveCount(1);
    const int b5 = WaveCount(5);
    const int b30 = WaveCount(30);
    // Losing means different things in and out of loop mode. Outside it, wave 2 of stage 5 drops
    // to stage 4 at wave 0; inside it, wave 3 drops to stage 4 but stays at wave 3. Stage 1 is the
    // floor and stage 30 the ceiling in both directions.
    const std::vector<Case> cases = {
        {"a won wave goes to the next wave", false, 5, 2, 5, true, {false, 5, 3}},
        {"a won boss opens the next stage", false, 5, b5, 5, true, {false, 6, 0}},
        {"the boss of the last stage keeps it", false, 30, b30, 30, true, {false, 30, 0}},
        {"a lost wave drops one stage", false, 5, 2, 5, false, {false, 4, 0}},
        {"a lost wave of the first stage keeps it", false, 1, 2, 1, false, {false, 1, 0}},
        {"a lost boss keeps the stage in loop mode", false, 5, b5, 5, false, {true, 5, 0}},
        {"a won loop wave only counts the wave", true, 5, 3, 5, true, {true, 5, 4}},
        {"a lost loop wave steps the stage back, wave and loop stay", true, 5, 3, 5, false, {true, 4, 3}},
        {"a lost loop wave of the first stage keeps it", true, 1, 1, 1, false, {true, 1, 1}},
        {"the first boss", false, 1, b1, 1, true, {false, 2, 0}},
    };
    for (const Case& c : cases)
    {
        // The cases share one player, so the whole position and the highest stage are set anew
        // before each result.
        At(c.inLoop, c.stage, c.wave);
        Record().MaxMainStageId = c.maxStage;
        const auto answer = m_Data->UpdateMainStageWave(c.inLoop, c.stage, c.wave, c.won);
        EXPECT_EQ(answer.InLoop, c.answer.InLoop) << c.name;
        EXPECT_EQ(answer.StageId, c.answer.StageId) << c.name;
        EXPECT_EQ(answer.WaveIndex, c.answer.WaveIndex) << c.name;
        // The battle goes on from the answer while the record is what gets stored, so a difference
        // between them would show after the next login.
        EXPECT_EQ(Record().InLoop, c.answer.InLoop) << c.name;
        EXPECT_EQ(Record().MainStageId, c.answer.StageId) << c.name;
        EXPECT_EQ(Record().MainStageWaveIndex, c.answer.WaveIndex) << c.name;
    }
}

TEST_F(StageTest, ABossWonReportsTheNewHighGrantsItsDropAndRanksIt)
{
    std::vector<std::pair<int, int>> passed;
    std::vector<std::uint64_t> ranks;
    SpendingLog spending;
    Platform::ListenerGroup group;
    // The second number is the new highest stage, or 0 when the pass set no new high.
    group.Add<Battle::StagePassedEvent>([&](Battle::StagePassedEvent& m) { passed.emplace_back(m.StageId, m.NewMaxStageId); });
    group.Add<RankingScoreHandleEvent>(
        [&](RankingScoreHandleEvent& m)
        {
            // Other ranking scores may be sent during a pass, so only the main stage one is
            // collected.
            if (m.Type == RankActivity::ProgressMainStage)
                ranks.push_back(m.FinalScore);
        });
    const Platform::BigInteger gold = m_Data->GetPropsNum(GoldId);
    m_Data->UpdateMainStageWave(false, 1, WaveCount(1), true);
    // Replaying a stage below the highest: no new high.
    At(false, 1, WaveCount(1));
    // The replay still grants its drop but reports 0 and posts no ranking score.
    m_Data->UpdateMainStageWave(false, 1, WaveCount(1), true);
    EXPECT_EQ(passed, (std::vector<std::pair<int, int>>{{1, 2}, {1, 0}}));
    EXPECT_EQ(ranks, std::vector<std::uint64_t>{2});
    EXPECT_EQ(Record().MaxMainStageId, 2);
    // Both passes together; the replay is included.
    EXPECT_EQ(m_Data->GetPropsNum(GoldId), gold + 400);
    EXPECT_EQ(spending.Count(PropsDeltaType::Drop_MainStagePassItem), 2);
}

TEST_F(StageTest, TheBossRechallengeLeavesLoopModeAndContinuedBossesAreCountedPerDay)
{
    At(true, 5, 7);
    // Asks for stage 4 while the record stands at 5, which shows that the stage comes from the
    // argument.
    const auto answer = m_Data->RechallengeBoss(4);
    EXPECT_FALSE(answer.InLoop);
    EXPECT_EQ(answer.StageId, 4);
    // The player is put directly at the boss, with no waves to clear first.
    EXPECT_EQ(answer.WaveIndex, WaveCount(4));
    EXPECT_FALSE(Record().InLoop);
    EXPECT_EQ(Record().MainStageWaveIndex, WaveCount(4));
    m_Data->OnContinueMainStageBoss();
    m_Data->OnContinueMainStageBoss();
    EXPECT_EQ(Record().ContinueBossCount, 2);
    m_Data->ResetDailyContinueBossCount();
    EXPECT_EQ(Record().ContinueBossCount, 0);
}

TEST_F(StageTest, DungeonPassesAdvanceOnlyFromTheHighestLevelUpToTheTop)
{
    struct Case
    {
        const char* name;
        StageType type;
        int max, passed;
        // The answer and the stored highest level can differ: passing coin level 3 with 5 reached
        // answers 0 and leaves 5 in the record.
        int newMax, maxAfter;
        std::size_t rewards;
    };
    const std::vector<Case> cases = {
        {"gem at the highest level", StageType::Gem, 1, 1, 2, 2, 1},
        {"gem at the top reports the top (its reward and extra gold)", StageType::Gem, 20, 20, 20, 20, 2},
        {"coin below the highest", StageType::Coin, 5, 3, 0, 5, 1},
        {"a stored 0 reads as 1", StageType::Coin, 0, 1, 2, 2, 1},
        {"relic at the highest", StageType::Relic, 4, 4, 5, 5, 1},
        {"relic beyond its drops grants nothing, the record still moves", StageType::Relic, 21, 21, 20, 20, 0},
    };
    for (const Case& c : cases)
    {
        // The highest level lives in a separate field per dungeon, so the case picks the one to
        // set and to check.
        int* field = c.type == StageType::Gem    ? &Record().MaxGemStageId
                     : c.type == StageType::Coin ? &Record().MaxCoinStageId
                                                 : &Record().MaxRelicStageId;
        *field = c.max;
        // A new capture for each case, so errors of an earlier one are not counted again.
        Platform::Testing::CapturedLog log;
        const auto pass = m_Data->PassedDungeonStage(c.type, c.passed, 0);
        EXPECT_EQ(pass.NewMax, c.newMax) << c.name;
        EXPECT_EQ(*field, c.maxAfter) << c.name;
        EXPECT_EQ(pass.Rewards.size(), c.rewards) << c.name;
        // This map keeps the answer of the last pass, not the highest level: it holds 0 after the
        // coin pass below the highest.
        EXPECT_EQ(Record().MaxStageId.at(c.type), c.newMax) << c.name;
        // The pass beyond the drops is the one case without a reward, and the one that logs an
        // error.
        EXPECT_EQ(log.Texts(Platform::LogType::Error).size(), c.rewards == 0 ? 1u : 0u) << c.name;
    }
    EXPECT_EQ(m_Data->SelectGemStageId(), 20);
    // Left by the last coin case, where a stored 0 was read as 1 and the pass of level 1 opened
    // level 2.
    EXPECT_EQ(m_Data->SelectCoinStageId(), 2);
}

TEST_F(StageTest, TheGemRewardsAndTheTraitRecordsAndRankingEvenAtZero)
{
    const Platform::BigInteger gems = m_Data->GetPropsNum(2);
    const auto gem = m_Data->PassedDungeonStage(StageType::Gem, 1, 0);
    ASSERT_EQ(gem.Rewards.size(), 1u);
    EXPECT_EQ(gem.Rewards[0].first->Id, 2);
    // The amount reported as a reward is the amount that was really added to the props.
    EXPECT_EQ(m_Data->GetPropsNum(2), gems + gem.Rewards[0].second);

    std::vector<std::uint64_t> traitRanks;
    Platform::ListenerGroup group;
    group.Add<RankingScoreHandleEvent>(
        [&](RankingScoreHandleEvent& m)
        {
            if (m.Type == RankActivity::ProgressTraitStage)
                traitRanks.push_back(m.FinalScore);
        });
    EXPECT_EQ(m_Data->PassedDungeonStage(StageType::Trait, 3, Platform::BigInteger(500)).NewMax, 3);
    // Fewer waves but more damage: the wave record stays at 3 and the answer is 0, while the
    // damage record rises from 500 to 900. The two are kept independently.
    EXPECT_EQ(m_Data->PassedDungeonStage(StageType::Trait, 2, Platform::BigInteger(900)).NewMax, 0);
    EXPECT_EQ(Record().MaxTraitWaveIndex, 3);
    EXPECT_EQ(Record().MaxTraitDamage, 900);
    EXPECT_EQ(Record().MaxStageId.at(StageType::Trait), 0);
    // The ranking gets the answer of the pass as it is, so the second run posts a 0 instead of
    // staying silent.
    EXPECT_EQ(traitRanks, (std::vector<std::uint64_t>{3, 0}));
}

TEST_F(StageTest, AStageTypeWithoutEntryDataSpendsAndGrantsNothing)
{
    // Gives the player a key first, so a wrong spending would have something to take and would
    // show up. The log starts afterwards and does not see this gain.
    m_Data->HandlePropsDelta(GemKey, 1, false, PropsDeltaType::Drop_DungeonGemPass);
    SpendingLog spending;
    Platform::Testing::CapturedLog log;
    const auto pass = m_Data->PassedDungeonStage(StageType::Main, 1, 0);
    EXPECT_EQ(pass.NewMax, 0);
    EXPECT_TRUE(pass.Rewards.empty());
    EXPECT_TRUE(spending.records.empty());
    // The refusal comes before the record is touched: there is not even an entry holding 0.
    EXPECT_FALSE(Record().MaxStageId.contains(StageType::Main));
    EXPECT_EQ(log.Texts(Platform::LogType::Error).size(), 1u);
}

TEST_F(StageTest, TheLaunchBringsStagesOutsideTheRangeBackWithAWarning)
{
    Record().MainStageId = 50;
    Record().MaxMainStageId = 0;
    Platform::Testing::CapturedLog log;
    // Run again on the changed record. The stage 50 comes down to the last one, 30, and the
    // highest stage 0 goes up to 1.
    m_Data->InitStage();
    EXPECT_EQ(Record().MainStageId, 30);
    EXPECT_EQ(Record().MaxMainStageId, 1);
    // One warning per corrected value.
    EXPECT_EQ(log.Texts(Platform::LogType::Warning).size(), 2u);
}

TEST_F(StageTest, TheRankingStartPostsEveryStageRecordInOrder)
{
    // The values differ from one another, so a score posted under the wrong activity would be
    // noticed.
    Record().MaxMainStageId = 7;
    Record().MaxGemStageId = 3;
    Record().MaxCoinStageId = 4;
    Record().MaxRelicStageId = 5;
    Record().MaxTraitWaveIndex = 0;
    std::vector<std::pair<RankActivity, std::uint64_t>> posted;
    Platform::ListenerGroup group;
    group.Add<RankingScoreHandleEvent>([&](RankingScoreHandleEvent& m) { posted.emplace_back(m.Type, m.FinalScore); });
    RankingInfosUpdateEvent later;
    // An update that is not the first one must not post the records again.
    later.IsInit = false;
    m_Data->OnStageMgrHandleMsg(later);
    EXPECT_TRUE(posted.empty());
    RankingInfosUpdateEvent start;
    start.IsInit = true;
    m_Data->OnStageMgrHandleMsg(start);
    using R = RankActivity;
    // The gem, coin and relic levels go out twice, under a progress activity and a dungeon one;
    // the main and trait records go out once. The trait record is posted although it is 0.
    EXPECT_EQ(posted, (std::vector<std::pair<RankActivity, std::uint64_t>>{
                          {R::ProgressMainStage, 7}, {R::ProgressGemStage, 3}, {R::GemDungRank, 3},
                          {R::ProgressGoldStage, 4}, {R::CoinDungRank, 4}, {R::ProgressRelicStage, 5},
                          {R::RelicDungRank, 5}, {R::ProgressTraitStage, 0}}));
}

// Idle gold: rows 10, 20 and 30 of 6000, 1200 and 7 gold per period.
class OfflineTest : public ProgressionTest
{
protected:
    // The id of a row is the last stage it covers, so these three rows reach up to stage 30.
    void EditTables(Cfg::TableFiles& files) override
    {
        auto row = [](int id, int gold, int seconds)
        {
            Cfg::Output::CfgOfflineReward r;
            r.Id = id;
            r.GoldCollectNum = gold;
            r.GoldCollectTime = seconds;
            return r;
        };
        TestCfg::WriteTable<Cfg::Output::TbOfflineReward>(files, {row(10, 6000, 3600), row(20, 1200, 120), row(30, 7, 59)});
    }
};

TEST_F(OfflineTest, TheGoldPerMinuteComesFromTheFirstRowReachingTheStage)
{
    struct Case
    {
        int stage;
        // Gold divided by whole minutes. Stages 1 and 10 use row 10: 6000 over 60 minutes is 100.
        // Stage 15 uses row 20: 1200 over 2 minutes is 600. Stage 25 uses row 30, whose 59 seconds
        // make 0 minutes, and stage 31 has no row.
        int gold;
    };
    // A period under a minute divides by 0 minutes: 0.
    for (const Case c : {Case{1, 100}, Case{10, 100}, Case{15, 600}, Case{25, 0}, Case{31, 0}})
    {
        Record().MainStageId = c.stage;
        EXPECT_EQ(m_Data->GetOfflineMinuteCoin(), c.gold) << c.stage;
    }
}

TEST_F(OfflineTest, TheIdleClockStartsWhenTheFeatureOpens)
{
    ASSERT_TRUE(Record().OfflineData);
    // A 0 stands for a clock that has not started. The idle time then has to be 0 too, not the
    // whole time since the zero timestamp.
    EXPECT_EQ(Record().OfflineData->recoveryTime, 0);
    EXPECT_EQ(m_Data->GetOfflineTime(), 0);
    EXPECT_EQ(m_Data->GetOfflineAdditionSecond(), 0);
    // With the feature still locked, a launch leaves the clock unstarted.
    m_Data->InitOffline();
    EXPECT_EQ(Record().OfflineData->recoveryTime, 0);
    Record().MaxMainStageId = 5;  // the idle reward opens here
    m_Data->InitOffline();
    const std::int64_t started = TimeHelper::GetTimeStamp();
    EXPECT_EQ(Record().OfflineData->recoveryTime, started);
    // Eight steps of 15 seconds make the 120 checked below.
    Steps(8, 15.0);
    EXPECT_EQ(m_Data->GetOfflineTime(), TimeHelper::GetTimeStamp() - started);
    EXPECT_GE(m_Data->GetOfflineTime(), 120);
    // Started once: a later start keeps the clock.
    m_Data->InitOffline();
    // Starting again would throw away the idle time gathered so far.
    EXPECT_EQ(Record().OfflineData->recoveryTime, started);
}

}  // namespace
}  // namespace Ostrand::Game
