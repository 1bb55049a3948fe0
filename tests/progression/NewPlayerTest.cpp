#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ProgressionFixture.h"
#include "config/battle/CfgMainStage.h"
#include "config/battle/CfgStats.h"
#include "config/global/CfgInitial.h"
#include "core/events/StatsEvents.h"

namespace Ostrand::Game
{
namespace
{

using namespace Testing;

// A new account of the default data, as the login makes it.
class NewPlayerTest : public ProgressionTest
{
protected:
    // Wins the current main stage, its waves and its boss, the way the battle reports them.
    void WinStage()
    {
        DataMgrStage::MainStageWave at{Record().InLoop, Record().MainStageId, Record().MainStageWaveIndex};
        const int waves = Cfg::Battle::TbMainStage::Instance()->GetOrDefault(at.StageId)->WaveCount;
        while (at.WaveIndex <= waves)
        {
            const int stage = at.StageId;
            at = m_Data->UpdateMainStageWave(at.InLoop, at.StageId, at.WaveIndex, true);
            if (at.StageId != stage)
                return;
        }
    }
    int Held(int propsId) { return m_Data->GetPropsNum(propsId).ToInt32(); }
};

TEST_F(NewPlayerTest, TheInitialLeaderIsOwnedInUseAndUnmarkedWearingItsHead)
{
    const int leader = Cfg::Global::TbInitial::Instance()->Data().InitialLeaderId;
    ASSERT_EQ(leader, 1);
    constexpr int head = 5301;

    ASSERT_EQ(Record().Leaders.size(), 1u);
    EXPECT_EQ(m_Data->GetLeaderLevel(leader), 1);
    EXPECT_EQ(m_Data->GetLeaderExp(leader), 0);
    EXPECT_EQ(Record().LeaderId, leader);
    EXPECT_TRUE(Record().NewLeaders.empty());
    EXPECT_FALSE(Lit("Leader_4801"));

    ASSERT_TRUE(Record().PlayerDecoData);
    EXPECT_TRUE(m_Data->IsPlayerDecoOwned(head));
    EXPECT_EQ(m_Data->GetUsingHead(), head);
    EXPECT_EQ(m_Data->GetUsingHeadBox(), 0);
    EXPECT_EQ(m_Data->GetUsingPlayerTitle(), 0);
    EXPECT_TRUE(Record().PlayerDecoData->NewPlayerDecos.empty());
    EXPECT_FALSE(Lit("Head_5301"));

    // Pets and skills start empty, with every site closed and every position free.
    ASSERT_TRUE(Record().PetData && Record().SkillData && Record().MasteryLevels);
    EXPECT_EQ(*Record().PetData, PetData{});
    EXPECT_EQ(Record().PetData->UsingPetIds.size(), 5u);
    EXPECT_EQ(*Record().SkillData, SkillData{});
    EXPECT_EQ(Record().SkillData->UsingSkillIds.size(), 6u);
    EXPECT_TRUE(Record().MasteryLevels->empty());
    EXPECT_EQ(m_Data->PetAtkStats, 0);
    EXPECT_EQ(m_Data->SkillAtkStatsEnhance, 0);
    EXPECT_TRUE(m_Data->MasteryCommonStats.empty());
    // The leader at level 1 unlocks no effect (the first opens at 10).
    EXPECT_TRUE(m_Data->LeaderOwnedEffectStats.empty());
}

TEST_F(NewPlayerTest, EachBoardStartsWithItsInitialPieceInCellZeroEquippedAndStatsAtTheirFirstLevel)
{
    const auto& initial = Cfg::Global::TbInitial::Instance()->Data().InitialEquipments;
    ASSERT_FALSE(initial.empty());
    for (const auto& [type, level] : initial)
    {
        SCOPED_TRACE(Cfg::EnumToString(type));
        ASSERT_TRUE(Record().CombineGridItemsDict.contains(type));
        const std::vector<int>& board = Record().CombineGridItemsDict.at(type);
        ASSERT_EQ(board.size(), 15u);
        const bool piece = level > 0;
        // A cell holds a piece's level, 0 when open and empty, -1 while locked.
        EXPECT_EQ(board[0], piece ? level : 0);
        EXPECT_TRUE(std::all_of(board.begin() + 1, board.end(), [](int cell) { return cell <= 0; }));
        EXPECT_EQ(Record().Equipments.at(type), piece ? level : 0);
        EXPECT_EQ(Record().EquipmentIndexs.at(type), piece ? 0 : -1);
    }
    // A stat without a prerequisite starts at level 1, one behind another at 0.
    for (const Cfg::Battle::CfgStats* row : Cfg::Battle::TbStats::Instance()->DataList())
    {
        SCOPED_TRACE(Cfg::EnumToString(row->StatsType));
        EXPECT_EQ(Record().StatsLevel.at(row->StatsType), row->PreStatsLevel == 0 ? 1 : 0);
    }
}

TEST_F(NewPlayerTest, PlayedAsANewUserTheHeroGrowsWithStagesShardsCrystalsAndPoints)
{
    constexpr int Gem = 2, Crystal = 4, CP = 6;
    int powerEvents = 0;
    Platform::ListenerGroup group;
    group.Add<FightPowerChangeEvent>([&](FightPowerChangeEvent&) { ++powerEvents; });

    // Passing stages opens pet sites with the current stage (8, 14, 20) and skill sites with the
    // highest (4, 7, 12, 17, 22), each on the stage it names.
    struct Opened
    {
        int stage, pets, skills;
    };
    std::vector<Opened> opened;
    int pets = 0, skills = 0;
    while (Record().MainStageId < 15)
    {
        WinStage();
        const int p = Record().PetData->UnlockedPetSiteCount;
        const int s = Record().SkillData->UnlockedSkillSiteCount;
        if (p != pets || s != skills)
            opened.push_back({Record().MainStageId, p, s});
        pets = p;
        skills = s;
    }
    ASSERT_EQ(opened.size(), 5u);
    const Opened expected[] = {{4, 0, 1}, {7, 0, 2}, {8, 1, 2}, {12, 1, 3}, {14, 2, 3}};
    for (std::size_t i = 0; i < opened.size(); ++i)
    {
        EXPECT_EQ(opened[i].stage, expected[i].stage) << i;
        EXPECT_EQ(opened[i].pets, expected[i].pets) << i;
        EXPECT_EQ(opened[i].skills, expected[i].skills) << i;
    }

    // A shard grant levels a pet and a skill, and the power follows.
    std::string power = Record().Power;
    m_Data->HandlePropsDelta(4701, 3, false, PropsDeltaType::Drop_ShopSummon);
    m_Data->HandlePropsDelta(4601, 3, false, PropsDeltaType::Drop_ShopSummon);
    EXPECT_TRUE(Lit(RedDotMgr::PetUpgradeAll));
    EXPECT_TRUE(Lit(RedDotMgr::SlimeSkillUpgradeAll));
    m_Data->UpgradePetLevel(1, 1);
    m_Data->UpgradeSkillLevel(1, 1);
    EXPECT_EQ(m_Data->GetPetLevel(1), 2);
    EXPECT_EQ(m_Data->GetSkillLevel(1), 2);
    EXPECT_EQ(Held(4701), 1);
    EXPECT_FALSE(Lit(RedDotMgr::PetUpgradeAll));
    EXPECT_NE(Record().Power, power);

    // Crystals carry the leader to level 10, which unlocks its first effect; each level gives a CP.
    m_Data->HandlePropsDelta(Crystal, 90, false, PropsDeltaType::None);
    EXPECT_TRUE(Lit(RedDotMgr::LeaderUpgrade));
    for (int i = 0; i < 90; ++i)
        m_Data->UpgradeLeaderLevel(1);
    EXPECT_EQ(m_Data->GetLeaderLevel(1), 10);
    EXPECT_EQ(Held(CP), 9);
    // ATK +5%: too little to move a starting ATK of 10, but it is in the final stats' cache.
    EXPECT_EQ(StatsOf(m_Data->LeaderOwnedEffectStats, Cfg::StatsType::ATK), 500);

    // CP buys mastery levels and a reset gives them back.
    for (int i = 0; i < 9; ++i)
        m_Data->MasteryUpgrade(1);
    EXPECT_EQ(m_Data->GetMasteryLevel(1), 9);
    EXPECT_EQ(Held(CP), 0);
    m_Data->ResetAllMastery(false);
    EXPECT_EQ(m_Data->GetMasteryLevel(1), 0);
    EXPECT_EQ(Held(CP), 9);

    // A second leader bought with gems brings its head, marked new.
    m_Data->HandlePropsDelta(Gem, 2000, false, PropsDeltaType::None);
    m_Data->BuyLeader(2);
    EXPECT_TRUE(m_Data->IsLeaderOwned(2));
    EXPECT_TRUE(m_Data->IsPlayerDecoOwned(5302));
    EXPECT_TRUE(Lit("Head_5302"));
    EXPECT_TRUE(Lit("Leader_4802"));
    EXPECT_GT(powerEvents, 0);
}

}  // namespace
}  // namespace Ostrand::Game
