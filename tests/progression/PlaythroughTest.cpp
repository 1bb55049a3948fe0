#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProgressionFixture.h"
#include "config/battle/CfgMainStage.h"
#include "core/events/GrowthEvents.h"
#include "core/events/GuideTaskEvents.h"
#include "core/events/StatsEvents.h"

namespace Ostrand::Game
{
namespace
{

using namespace Testing;
using Cfg::StageType;
using Cfg::SystemUnLockType;

constexpr int GemKey = 23;
constexpr int GemStageAd = 10;

// A new player of the default data driven the way the battle drives the records.
class PlaythroughTest : public ProgressionTest
{
protected:
    // Plays the current stage's waves and its boss, won or not; answers the battle's next position.
    DataMgrStage::MainStageWave PlayStage(bool bossWon)
    {
        DataMgrStage::MainStageWave at{Record().InLoop, Record().MainStageId, Record().MainStageWaveIndex};
        const int waves = Cfg::Battle::TbMainStage::Instance()->GetOrDefault(at.StageId)->WaveCount;
        while (at.WaveIndex < waves)
        {
            at = m_Data->UpdateMainStageWave(at.InLoop, at.StageId, at.WaveIndex, true);
        }
        return m_Data->UpdateMainStageWave(at.InLoop, at.StageId, at.WaveIndex, bossWon);
    }
    int Views(int adId) { return Record().AdData->SeeDays->contains(adId) ? (*Record().AdData->SeeDays)[adId] : 0; }
};

TEST_F(PlaythroughTest, ANewPlayerClimbsTheStagesLoopsOnALostBossAndRunsTheGemDungeon)
{
    std::vector<SystemUnLockType> opened;
    int powerChanges = 0;
    SpendingLog spending;
    Platform::ListenerGroup group;
    group.Add<SystemUnLockChange>([&](SystemUnLockChange& m) { opened.push_back(m.SystemUnLockType); });
    group.Add<FightPowerChangeEvent>([&](FightPowerChangeEvent&) { ++powerChanges; });
    const std::string power = Record().Power;
    ASSERT_EQ(Record().MainStageId, 1);
    EXPECT_TRUE(m_Unlocks->CheckSystemIsLocked(SystemUnLockType::GemStage));

    // Stages 1 to 10 won in a row.
    for (int stage = 1; stage <= 10; ++stage)
    {
        const auto next = PlayStage(true);
        ASSERT_EQ(next.StageId, stage + 1);
        ASSERT_EQ(next.WaveIndex, 0);
    }
    EXPECT_EQ(Record().MaxMainStageId, 11);
    EXPECT_FALSE(m_Unlocks->CheckSystemIsLocked(SystemUnLockType::GemStage));
    EXPECT_FALSE(m_Unlocks->CheckSystemIsLocked(SystemUnLockType::OfflineReward));
    EXPECT_TRUE(m_Unlocks->CheckSystemIsLocked(SystemUnLockType::Turntable));
    EXPECT_NE(std::find(opened.begin(), opened.end(), SystemUnLockType::GemStage), opened.end());
    EXPECT_NE(std::find(opened.begin(), opened.end(), SystemUnLockType::GearSummon), opened.end());

    // The boss of stage 11 falls on the player: loop mode on the same stage; won loop waves only count.
    auto at = PlayStage(false);
    EXPECT_TRUE(at.InLoop);
    EXPECT_EQ(at.StageId, 11);
    for (int i = 0; i < 3; ++i)
    {
        at = m_Data->UpdateMainStageWave(at.InLoop, at.StageId, at.WaveIndex, true);
    }
    EXPECT_TRUE(at.InLoop);
    EXPECT_EQ(at.StageId, 11);
    EXPECT_EQ(at.WaveIndex, 3);
    EXPECT_EQ(Record().MaxMainStageId, 11);

    // The re-challenge plays the boss again; beaten, the next stage opens.
    at = m_Data->RechallengeBoss(at.StageId);
    EXPECT_FALSE(at.InLoop);
    at = m_Data->UpdateMainStageWave(at.InLoop, at.StageId, at.WaveIndex, true);
    EXPECT_EQ(at.StageId, 12);
    EXPECT_FALSE(Record().InLoop);
    EXPECT_EQ(Record().MaxMainStageId, 12);

    // The power moved with no stage result: those are no stat events.
    EXPECT_EQ(powerChanges, 0);
    EXPECT_EQ(Record().Power, power);

    // The gem dungeon: a key lights its badge; the key pays the first run, the day's free ad the
    // second, after which the badge goes out.
    const std::string badge = *RedDotMgr::GetStageRedDotName(StageType::Gem);
    EXPECT_EQ(badge, "StageGem");
    m_Data->HandlePropsDelta(GemKey, 1, false, PropsDeltaType::Drop_DungeonGemPass);
    EXPECT_TRUE(Lit(badge));
    auto pass = m_Data->PassedDungeonStage(StageType::Gem, 1, 0);
    EXPECT_EQ(pass.NewMax, 2);
    EXPECT_EQ(m_Data->GetPropsNum(GemKey), 0);
    EXPECT_EQ(Views(GemStageAd), 0);
    EXPECT_TRUE(Lit(badge));  // the free ad is still there
    pass = m_Data->PassedDungeonStage(StageType::Gem, 2, 0);
    EXPECT_EQ(pass.NewMax, 3);
    EXPECT_EQ(Views(GemStageAd), 1);
    EXPECT_FALSE(Lit(badge));
    EXPECT_EQ(Record().MaxGemStageId, 3);
    EXPECT_EQ(m_Data->SelectGemStageId(), 3);
    // One spending record for the one key; the rewards are gains; the free view moved no prop.
    EXPECT_EQ(spending.Count(PropsDeltaType::Cost_PassDungeon), 1);
    EXPECT_EQ(spending.Count(PropsDeltaType::Drop_DungeonGemPass), 1 + 2);
    for (const auto& record : spending.records)
    {
        if (record.Type == PropsDeltaType::Cost_PassDungeon)
        {
            EXPECT_EQ(record.PropsId, GemKey);
            EXPECT_EQ(record.DeltaNum, -1);
        }
        else
        {
            EXPECT_GT(record.DeltaNum, 0);
        }
    }

    // A stat event does move it.
    m_Data->PetAtkStats = 10000;
    PetStatsUpdateEvent::SendEventMessage();
    EXPECT_EQ(powerChanges, 1);
    EXPECT_NE(Record().Power, power);
}

}  // namespace
}  // namespace Ostrand::Game
