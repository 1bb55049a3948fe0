// The battle's input over the real data manager of a new player.
#include "../progression/ProgressionFixture.h"
#include "game/BattleInputAdapter.h"

namespace Ostrand::Game::Testing
{
namespace
{

class BattleInputAdapterTest : public ProgressionTest
{
};

TEST_F(BattleInputAdapterTest, TheBattleReadsAndWritesTheRecordsOwnLoadoutStagePositionAndGold)
{
    BattleInputAdapter input;
    const Battle::BattleInput::Loadout loadout = input.CurrentLoadout();
    EXPECT_EQ(loadout.LeaderId, Record().LeaderId);
    // The record's own lists and gear map, not copies.
    ASSERT_NE(loadout.PetIds, nullptr);
    EXPECT_EQ(loadout.PetIds, &Record().PetData->UsingPetIds);
    EXPECT_EQ(loadout.SkillIds, &Record().SkillData->UsingSkillIds);
    EXPECT_EQ(loadout.RelicIds, &Record().RelicData->UsingRelicIds);
    EXPECT_EQ(input.GetAllUsingEquipments(), &m_Data->GetAllUsingEquipments());
    EXPECT_EQ(input.GetFinalStatsValue(Cfg::StatsType::ATK), m_Data->GetFinalStatsValue(Cfg::StatsType::ATK));

    const auto start = input.MainStagePosition();
    EXPECT_EQ(start.StageId, Record().MainStageId);
    const auto next = input.UpdateMainStageWave(false, start.StageId, start.WaveIndex, true);
    EXPECT_EQ(next.WaveIndex, start.WaveIndex + 1);
    EXPECT_EQ(Record().MainStageWaveIndex, next.WaveIndex);

    const Platform::BigInteger gold = m_Data->GetPropsNum(Cfg::PropsType::Gold, 0);
    input.AddGold(25);
    EXPECT_EQ(m_Data->GetPropsNum(Cfg::PropsType::Gold, 0), gold + 25);

    // A stored list of the wrong length is handed on as it is, with an error logged.
    Record().PetData->UsingPetIds.resize(3);
    EXPECT_EQ(input.CurrentLoadout().PetIds->size(), 3u);
}

}  // namespace
}  // namespace Ostrand::Game::Testing
