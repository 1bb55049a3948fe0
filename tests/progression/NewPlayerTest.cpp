#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProgressionFixture.h"
#include "config/global/CfgInitial.h"

namespace Ostrand::Game
{
namespace
{

using namespace Testing;

// A new account of the default data, as the login makes it.
class NewPlayerTest : public ProgressionTest
{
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

}  // namespace
}  // namespace Ostrand::Game
