/*
 * Drives the research rules of a logged-in player: what opens a node, how long it runs, what
 * collecting it changes and when its badge lights. The cases write levels and stages straight into
 * the record or call the rules, then read back the record, the cached stats, the save timer and
 * the badge. Node checks see a written level at once, while the cached stats follow it after
 * RefReSearchAddition, and the badge follows a refresh, an event or the passing of time.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "../platform/CapturedLog.h"
#include "ProgressionFixture.h"
#include "config/research/CfgReSearch.h"
#include "core/events/GrowthEvents.h"
#include "core/events/MineEvents.h"
#include "core/util/TimeHelper.h"
#include "liveops/DataMgrShop.h"

namespace Ostrand::Game
{
namespace
{

using namespace Testing;
using Cfg::StatsType;
using Platform::BigInteger;

// The default tree: node 1 (ATK) open; 2 (HP) behind it, 3 behind 2; 5 (PickaxeMax, a value, top level 5)
// behind 3; 6 (PickaxeBonus) behind 5. The feature opens at main stage 15.
class ReSearchTest : public ProgressionTest
{
protected:
    void SetUp() override
    {
        // The login has to come first, since Open writes into the record it loads. Open sends no
        // event, so the cases refresh the caches they depend on themselves.
        ProgressionTest::SetUp();
        Open();
    }
    void Open() { Record().MaxMainStageId = 20; }
    void HoldVipCard()
    {
        // Shop data already in the record is kept, but the emplace of Shops below starts a new
        // map, which leaves the card as its one entry.
        auto& shop = Record().ShopData ? *Record().ShopData : Record().ShopData.emplace();
        shop.Shops.emplace()[DataMgrShop::VipCardId] = 1;
    }
    static const Cfg::ReSearch::CfgReSearch& Row(int id) { return Cfg::ReSearch::TbReSearch::Instance()->Get(id); }
    // The time belongs to the level being worked towards, one above the level held: a node without
    // a level reads the cost of level 1.
    std::int64_t Duration(int id) { return Row(id).TimeCost.GetValue(m_Data->GetReSearchLevel(id) + 1); }
};

TEST_F(ReSearchTest, ANodeOpensOnlyWhenEveryPrerequisiteIsAtItsTopLevel)
{
    // A reference into the record, so the writes below count at the next check without a refresh.
    auto& levels = *Record().ReSearchData;
    EXPECT_TRUE(m_Data->ReSearchIsUnlock(Row(1)));
    EXPECT_FALSE(m_Data->ReSearchIsUnlock(Row(3)));
    levels[1] = Row(1).MaxLevel;
    EXPECT_FALSE(m_Data->ReSearchIsUnlock(Row(3)));  // node 2 still below its top
    levels[2] = Row(2).MaxLevel;
    EXPECT_TRUE(m_Data->ReSearchIsUnlock(Row(3)));

    // One below the top of 5: a started node is not enough to open the one behind it.
    levels[5] = 4;
    EXPECT_FALSE(m_Data->ReSearchIsMaxLevel(5));
    EXPECT_FALSE(m_Data->ReSearchIsUnlock(Row(6)));
    levels[5] = 5;
    EXPECT_TRUE(m_Data->ReSearchIsMaxLevel(5));
    EXPECT_TRUE(m_Data->ReSearchIsUnlock(Row(6)));
}

TEST_F(ReSearchTest, TheVipCardTakesAFifthRoundedToTheNearest)
{
    struct Case
    {
        std::int64_t t;
        std::int64_t vip;
    };
    // Four fifths, rounded: 3 gives 2.4 and so 2, 1 gives 0.8 and stays 1, 2 gives 1.6 and stays
    // 2, 7 gives 5.6 and so 6. Without the card the time comes back unchanged.
    const Case cases[] = {{3600, 2880}, {3, 2}, {1, 1}, {2, 2}, {7, 6}, {0, 0}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(m_Data->GetReSearchAdditionTime(c.t), c.t) << c.t;
    }
    HoldVipCard();
    for (const Case& c : cases)
    {
        EXPECT_EQ(m_Data->GetReSearchAdditionTime(c.t), c.vip) << c.t;
    }
}

TEST_F(ReSearchTest, ARunningResearchLightsItsBadgeWhenItsTimeIsUpWithNoOtherEvent)
{
    const std::int64_t d = Duration(1);
    // The steps below stop one second before the end, so a very short duration would leave no
    // running time to look at.
    ASSERT_GT(d, 2);
    // Set to idle first, so that the TimerNow seen afterwards can only come from the start.
    m_Data->syncTimer = DataMgrCore::TimerIdle;
    m_Data->ReSearchIng(1);
    EXPECT_EQ(m_Data->syncTimer, DataMgrCore::TimerNow);
    EXPECT_TRUE(m_Data->IsReSearching());
    EXPECT_EQ(Record().ReSearchIngStarTime, TimeHelper::GetTimeStamp());
    // Sent by the test after ReSearchIng has written the id and the start time, so that a listener
    // finds the research already running.
    ReSearchStartEvent::SendEventMessage();
    EXPECT_EQ(m_Data->GetReSearchCompleteTime(), d);
    EXPECT_FALSE(Lit(RedDotMgr::ReSearch));

    // Time alone passes from here to the lit badge; no event is sent that could refresh it. One
    // second is left after these steps, and the two that follow go past the end.
    Steps(static_cast<int>(d - 1), 1.0);
    EXPECT_EQ(m_Data->GetReSearchCompleteTime(), 1);
    EXPECT_FALSE(Lit(RedDotMgr::ReSearch));
    Steps(2, 1.0);
    EXPECT_LE(m_Data->GetReSearchCompleteTime(), 0);
    EXPECT_TRUE(Lit(RedDotMgr::ReSearch));

    // A second start re-arms the one pending check instead of adding one.
    m_Data->AddReSearchLevel(1);
    m_Data->ReSearchIng(2);
    ReSearchStartEvent::SendEventMessage();
    // This event also refreshes the badge, as the cube case below shows; here it must leave it
    // dark, because the second research has just begun.
    MineTileEvent::SendEventMessage();
    EXPECT_FALSE(Lit(RedDotMgr::ReSearch));
    EXPECT_TRUE(m_Engine->Delayed().IsActive(DataMgr::ReSearchRedPointCallId));
    // Cancel answers how many calls it removed, so 1 shows that the two starts did not leave two
    // checks waiting.
    EXPECT_EQ(m_Engine->Delayed().Cancel(DataMgr::ReSearchRedPointCallId), 1);
}

TEST_F(ReSearchTest, CollectingRaisesTheLevelByOneUpToTheTopAndLiftsThePickaxeStats)
{
    auto& levels = *Record().ReSearchData;
    levels[1] = Row(1).MaxLevel;
    levels[2] = Row(2).MaxLevel;
    levels[3] = Row(3).MaxLevel;
    // Refreshed before the baseline is read, so that the difference measured later comes from node
    // 5 alone.
    m_Data->RefReSearchAddition();
    const BigInteger pickaxes = m_Data->GetFinalStatsValue(StatsType::PickaxeMax);
    int upgrades = 0;
    Platform::ListenerGroup group;
    group.Add<ReSearchUpgradeEvent>([&](ReSearchUpgradeEvent&) { ++upgrades; });

    m_Data->ReSearchIng(5);
    m_Data->syncTimer = DataMgrCore::TimerIdle;
    m_Data->AddReSearchLevel(5);
    EXPECT_EQ(m_Data->syncTimer, DataMgrCore::TimerNow);
    EXPECT_FALSE(m_Data->IsReSearching());
    EXPECT_EQ(Record().ReSearchIngStarTime, 0);
    EXPECT_EQ(m_Data->GetReSearchLevel(5), 1);
    EXPECT_EQ(upgrades, 1);
    EXPECT_EQ(StatsOf(m_Data->ReSearchValueStats, StatsType::PickaxeMax), Row(5).Improvement.GetValue(1));
    // The improvement is added as a plain amount, not applied as a ratio.
    EXPECT_EQ(m_Data->GetFinalStatsValue(StatsType::PickaxeMax), pickaxes + BigInteger(Row(5).Improvement.GetValue(1)));

    // Four of these ten calls bring level 1 up to the top of 5 and the other six leave it there.
    // The event is sent for all of them, hence 1 + 10 = 11.
    for (int i = 0; i < 10; ++i)
    {
        m_Data->AddReSearchLevel(5);
    }
    EXPECT_EQ(m_Data->GetReSearchLevel(5), Row(5).MaxLevel);
    EXPECT_EQ(upgrades, 11);
}

TEST_F(ReSearchTest, TheCachesSumUnlockedLevelledRowsAndStayEmptyWhileTheFeatureIsLocked)
{
    auto& levels = *Record().ReSearchData;
    levels[1] = 2;
    levels[3] = 1;  // behind node 2, not at its top: left out
    levels[5] = 0;
    m_Data->RefReSearchAddition();
    EXPECT_EQ(StatsOf(m_Data->ReSearchRatioStats, StatsType::ATK), Row(1).Improvement.GetValue(2));
    EXPECT_EQ(m_Data->ReSearchRatioStats.size(), 1u);
    EXPECT_TRUE(m_Data->ReSearchValueStats.empty());

    // With the feature locked, the refresh has to empty the sums built above, not merely skip
    // adding to them.
    Record().MaxMainStageId = 1;
    Record().MainStageId = 1;
    ASSERT_TRUE(m_Unlocks->CheckSystemIsLocked(Cfg::SystemUnLockType::Research));
    m_Data->RefReSearchAddition();
    EXPECT_TRUE(m_Data->ReSearchRatioStats.empty());
    EXPECT_TRUE(m_Data->ReSearchValueStats.empty());
    m_Data->RefReSearchRedPoint();
    EXPECT_FALSE(Lit(RedDotMgr::ReSearch));
}

TEST_F(ReSearchTest, TheBadgeWithNothingRunningWaitsForTheCubesOfANextLevel)
{
    m_Data->RefReSearchRedPoint();
    EXPECT_FALSE(Lit(RedDotMgr::ReSearch));
    // The price of the first level. One cube less keeps the badge dark and the single cube added
    // afterwards lights it, which pins the comparison to "at least".
    const std::int64_t cost = Row(1).ResourceCost.GetValue(1);
    m_Data->HandlePropsDelta(Cfg::PropsType::OreCube, BigInteger(cost - 1), 0, false, PropsDeltaType::None);
    MineTileEvent::SendEventMessage();
    EXPECT_FALSE(Lit(RedDotMgr::ReSearch));
    m_Data->HandlePropsDelta(Cfg::PropsType::OreCube, BigInteger(1), 0, false, PropsDeltaType::None);
    MineTileEvent::SendEventMessage();
    EXPECT_TRUE(Lit(RedDotMgr::ReSearch));
}

TEST_F(ReSearchTest, AResetForgetsEverythingWithoutSavingOrSending)
{
    (*Record().ReSearchData)[1] = 3;
    m_Data->RefReSearchAddition();
    m_Data->ReSearchIng(2);
    int upgrades = 0;
    Platform::ListenerGroup group;
    group.Add<ReSearchUpgradeEvent>([&](ReSearchUpgradeEvent&) { ++upgrades; });
    // Starting the research asks for a save, so the timer is put back to idle before the reset is
    // watched.
    m_Data->syncTimer = DataMgrCore::TimerIdle;
    m_Data->ReSearchReset();
    EXPECT_TRUE(Record().ReSearchData->empty());
    EXPECT_FALSE(m_Data->IsReSearching());
    EXPECT_EQ(m_Data->syncTimer, DataMgrCore::TimerIdle);
    EXPECT_EQ(upgrades, 0);
    EXPECT_FALSE(m_Data->ReSearchRatioStats.empty());  // refreshed by the next collection
}

TEST_F(ReSearchTest, ALaunchClearsARunningResearchWhoseRowIsGoneWithAWarning)
{
    Platform::Testing::CapturedLog log;
    (*Record().ReSearchData)[1] = 2;
    // An id the table does not have. It is written after the login, so InitReSearch is called
    // again to meet it.
    Record().ReSearchIngId = 99;
    Record().ReSearchIngStarTime = 5;
    m_Data->InitReSearch();
    EXPECT_FALSE(m_Data->IsReSearching());
    EXPECT_EQ(Record().ReSearchIngStarTime, 0);
    // Only the running research is dropped; levels already earned stay and still feed the stats.
    EXPECT_EQ(m_Data->GetReSearchLevel(1), 2);
    EXPECT_TRUE(log.Contains(Platform::LogType::Warning, "running research 99"));
    EXPECT_EQ(StatsOf(m_Data->ReSearchRatioStats, StatsType::ATK), Row(1).Improvement.GetValue(2));
}

}  // namespace
}  // namespace Ostrand::Game
