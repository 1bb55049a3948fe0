#include <gtest/gtest.h>

#include <string>

#include "../platform/CapturedLog.h"
#include "ProgressionFixture.h"
#include "core/events/StatsEvents.h"

namespace Ostrand::Game
{
namespace
{

using namespace Testing;
using Cfg::StatsType;
using Platform::BigInteger;

// Default entries: 1 ATK ratio, 2 HP ratio (100, 200, 400, 800, 1600 by quality). Default effects
// (ratios): 1 ATK, 2 HP, 3 ASPD, at 2 slots +500, 3 slots +1200, 4 slots +2500. Traits open at
// main stage 21.
class TraitTest : public ProgressionTest
{
protected:
    void SetUp() override
    {
        ProgressionTest::SetUp();
        Record().MaxMainStageId = 30;
        group.Add<TraitStatsUpdateEvent>([this](TraitStatsUpdateEvent&) { ++updates; });
    }
    TraitData& Traits() { return *Record().TraitData; }
    void Slots(std::vector<KeyValuePair<int, int>> entries, Platform::OrderedMap<int, int> effects)
    {
        Traits().Entry = std::move(entries);
        Traits().Effects = std::move(effects);
    }

    Platform::ListenerGroup group;
    int updates = 0;
};

TEST_F(TraitTest, SlotsSumTheirEntriesAndTheReachedEffectLevelAndMoveThePower)
{
    const std::string power = Record().Power;
    const BigInteger atk = m_Data->GetFinalStatsValue(StatsType::ATK);
    // Slot 2 has no effect yet: it takes the first effect row's id, so three slots share effect 1.
    Slots({{1, 1}, {1, 2}, {2, 0}}, {{0, 1}, {1, 1}});
    m_Data->CalTraitAddition();
    EXPECT_EQ(StatsOf(m_Data->TraitRatioAddition, StatsType::ATK), 600);
    EXPECT_EQ(StatsOf(m_Data->TraitRatioAddition, StatsType::HP), 100);
    EXPECT_TRUE(m_Data->TraitValueAddition.empty());
    EXPECT_EQ(Traits().Effects->at(2), 1);
    EXPECT_EQ(StatsOf(m_Data->TraitEffectRatioAddition, StatsType::ATK), 1200);  // the 3-slot level only
    EXPECT_EQ(updates, 1);
    EXPECT_GT(m_Data->GetFinalStatsValue(StatsType::ATK), atk);
    Step();
    EXPECT_NE(Record().Power, power);

    // One slot of an effect whose lowest level needs two adds nothing from the effect.
    Slots({{1, 0}, {2, 0}}, {{0, 1}, {1, 2}});
    m_Data->CalTraitAddition();
    EXPECT_EQ(StatsOf(m_Data->TraitRatioAddition, StatsType::ATK), 100);
    EXPECT_TRUE(m_Data->TraitEffectRatioAddition.empty());
}

TEST_F(TraitTest, LockedKeepsTheCachesAndNoSlotsEmptiesThemBothWithoutAnEvent)
{
    Slots({{1, 4}}, {{0, 1}});
    m_Data->CalTraitAddition();
    ASSERT_EQ(updates, 1);
    Record().MaxMainStageId = 1;
    Record().MainStageId = 1;
    ASSERT_TRUE(m_Unlocks->CheckSystemIsLocked(Cfg::SystemUnLockType::Characteristic));
    Slots({}, {});
    m_Data->CalTraitAddition();
    EXPECT_EQ(StatsOf(m_Data->TraitRatioAddition, StatsType::ATK), 1600);
    Record().MaxMainStageId = 30;
    m_Data->CalTraitAddition();
    EXPECT_TRUE(m_Data->TraitRatioAddition.empty());
    EXPECT_EQ(updates, 1);
}

TEST_F(TraitTest, SlotsTheTablesCannotReadAreSkippedWithAnErrorAndLeftInTheRecord)
{
    Platform::Testing::CapturedLog log;
    Slots({{99, 0}, {1, 9}, {1, -1}, {2, 3}, {1, 0}}, {{0, 1}, {1, 1}, {2, 1}, {3, 77}, {4, 1}});
    m_Data->CalTraitAddition();
    EXPECT_EQ(StatsOf(m_Data->TraitRatioAddition, StatsType::ATK), 100);
    EXPECT_EQ(StatsOf(m_Data->TraitRatioAddition, StatsType::HP), 0);
    EXPECT_TRUE(m_Data->TraitEffectRatioAddition.empty());  // only one readable slot of effect 1
    EXPECT_EQ(log.Texts(Platform::LogType::Error).size(), 4u);
    EXPECT_EQ(Traits().Entry->size(), 5u);
    EXPECT_EQ(Traits().Effects->at(3), 77);
    EXPECT_EQ(updates, 1);
}

}  // namespace
}  // namespace Ostrand::Game
