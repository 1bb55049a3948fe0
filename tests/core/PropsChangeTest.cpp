/*
 * Pins down what one prop change does to the record, the displayed counters, the events and the
 * save timer. HandlePropsDelta is driven with costs, gains, zero, refused amounts, lists and
 * kind-and-index pairs, and a PropsEventLog made just before the change notes what was sent and in
 * which order. The amounts held and the amounts displayed are separate state: a cost lowers both,
 * while a gain waits for SetUIResNum to move the display. The expected numbers build on the 100
 * gold and 70 gems set up by the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PropsFixture.h"
#include "game/DataMgr.h"
#include "core/util/TimeHelper.h"

namespace Ostrand::Game
{
namespace
{

using Platform::BigInteger;
using namespace Testing;

using Order = std::vector<std::string>;

class PropsChangeTest : public PropsTest
{
protected:
    // The base SetUp must come first, as it creates m_Data and logs in. Hold writes the record
    // directly, so InitUIResNum is needed to bring the displayed gold and gems into line. The
    // timer must end idle, because later tests read an idle timer as a sign that no save was
    // scheduled.
    void SetUp() override
    {
        PropsTest::SetUp();
        Hold(Props::Gold, 100);
        Hold(Props::Gem, 70);
        m_Data->InitUIResNum();
        Step();  // the login's save is done: the save timer is idle again
        ASSERT_EQ(m_Data->syncTimer, DataMgr::TimerIdle);
    }
};

TEST_F(PropsChangeTest, CostStoresThenAnnouncesLowersTheDisplayAndRecords)
{
    PropsEventLog events;
    // Spends exactly what is held, 100 - 100 = 0, the lowest result that is still accepted.
    m_Data->HandlePropsDelta(Props::Gold, -100, false, PropsDeltaType::Cost_UpgradeWeapon);

    EXPECT_EQ(m_Data->GetPropsNum(Props::Gold), 0);
    EXPECT_EQ(m_Data->UIGoldNum, 0);
    // The order is part of the contract: the number event goes first, then the bar event of a
    // cost, and the record event last.
    EXPECT_EQ(events.order,
              (Order{"PropsNumUpdateEvent", "UIResBarNumUpdateEvent", "PropsDeltaRecordEvent"}));
    EXPECT_EQ(events.numbers[0].Cfg->Id, Props::Gold);
    EXPECT_EQ(events.numbers[0].NewNum, 0);
    EXPECT_EQ(events.numbers[0].DeltaNum, -100);
    EXPECT_FALSE(events.numbers[0].IsMultiple);
    EXPECT_TRUE(events.bars[0].IsCoin);
    EXPECT_EQ(events.bars[0].NewNum, 0);
    EXPECT_EQ(events.records[0].Type, PropsDeltaType::Cost_UpgradeWeapon);
    EXPECT_EQ(events.records[0].PropsId, Props::Gold);
    EXPECT_EQ(events.records[0].DeltaNum, -100);
    EXPECT_EQ(events.records[0].Time, TimeHelper::GetTimeStamp());
    // A delayed save: 5 s after the change.
    EXPECT_GE(m_Data->syncTimer, 0.0f);
}

TEST_F(PropsChangeTest, ChangeThatWouldGoNegativeChangesNothing)
{
    LogCapture log;
    PropsEventLog events;
    // One more than is held: 100 - 101 = -1, the number that ends the expected error text.
    m_Data->HandlePropsDelta(Props::Gold, -101, false, PropsDeltaType::Cost_UpgradeWeapon);

    EXPECT_EQ(m_Data->GetPropsNum(Props::Gold), 100);
    EXPECT_EQ(m_Data->UIGoldNum, 100);
    EXPECT_TRUE(events.order.empty());
    // An idle timer shows that the refusal didn't schedule a save either.
    EXPECT_EQ(m_Data->syncTimer, DataMgr::TimerIdle);
    EXPECT_EQ(log.Count(Platform::LogType::Error, "Props Num Error! Id:1 Num-1"), 1);
    EXPECT_TRUE(m_Records->DeltaRecordEvents.empty());
}

TEST_F(PropsChangeTest, IdNeverHeldIsRefusedButGetsItsEntry)
{
    PropsEventLog events;
    // A prop without an entry counts as 0, so -1 is refused. The entry made on the way stays
    // behind with 0.
    m_Data->HandlePropsDelta(Props::PetShard, -1, false, PropsDeltaType::Cost_PetUpgrade);
    EXPECT_TRUE(events.order.empty());
    ASSERT_TRUE(Record().PropsPackage.contains(Props::PetShard));
    EXPECT_EQ(Record().PropsPackage.at(Props::PetShard), 0);
}

TEST_F(PropsChangeTest, IdTheTableLacksIsRefusedBeforeAnythingIsStored)
{
    LogCapture log;
    PropsEventLog events;
    // The amount is a gain, so it is the unknown id and not a negative result that causes the
    // refusal.
    m_Data->HandlePropsDelta(999, 5, false, PropsDeltaType::Drop_Mail);
    EXPECT_FALSE(Record().PropsPackage.contains(999));
    EXPECT_TRUE(events.order.empty());
    EXPECT_EQ(m_Data->syncTimer, DataMgr::TimerIdle);
    EXPECT_EQ(log.Count(Platform::LogType::Error, "Id:999"), 1);
}

TEST_F(PropsChangeTest, GainWaitsForItsIconBeforeTheDisplayMoves)
{
    PropsEventLog events;
    m_Data->HandlePropsDelta(Props::Gem, 50, false, PropsDeltaType::Drop_Mail);
    // There is no bar event yet: the record already holds 120 gems while the display still shows
    // 70.
    EXPECT_EQ(events.order, (Order{"PropsNumUpdateEvent", "PropsDeltaRecordEvent"}));
    EXPECT_EQ(m_Data->UIGemNum, 70);
    // The flag picks the counter, true for gold and false for gems. The call adds 50 to the
    // displayed 70 and sends the bar event that the gain left out.
    m_Data->SetUIResNum(false, 50);
    EXPECT_EQ(m_Data->UIGemNum, 120);
    ASSERT_EQ(events.bars.size(), 1u);
    EXPECT_FALSE(events.bars[0].IsCoin);
    EXPECT_EQ(events.bars[0].DeltaNum, 50);
}

TEST_F(PropsChangeTest, DisplayedCountersNeverRiseAboveTheAmountHeld)
{
    LogCapture log;
    // The record holds 100 gold and the display shows 100 too, so adding 1 would show 101. The
    // call is refused, the counter stays, and the error gives both numbers as 101:100.
    m_Data->SetUIResNum(true, 1);
    EXPECT_EQ(m_Data->UIGoldNum, 100);
    EXPECT_EQ(log.Count(Platform::LogType::Error, "Error UIResNum! 1 101:100"), 1);
    m_Data->SetUIResNum(false, 5);
    EXPECT_EQ(log.Count(Platform::LogType::Error, "Error UIResNum! 2 75:70"), 1);
    // No market props were given to this player, so the limit is 0 and even a small step is
    // refused.
    m_Data->SetMarketUIResNum(true, 3);
    EXPECT_EQ(m_Data->UIMarketCoin, 0);
    EXPECT_EQ(log.Count(Platform::LogType::Error, "Error UIMarketResNum! 1 3:0"), 1);
    m_Data->SetMarketUIResNum(false, 4);
    EXPECT_EQ(log.Count(Platform::LogType::Error, "Error UIMarketResNum! 2 4:0"), 1);
}

TEST_F(PropsChangeTest, MarketCostsMoveTheMarketCounters)
{
    Hold(Props::MarketCoin, 40);
    Hold(Props::MarketPoint, 9);
    // Hold changes the record alone, so the displayed market counters are set by hand to match
    // before the costs lower them.
    m_Data->UIMarketCoin = 40;
    m_Data->UIMarketPoint = 9;
    PropsEventLog events;
    m_Data->HandlePropsDelta(Props::MarketCoin, -15, false, PropsDeltaType::Cost_MaketDoubleCoin);
    m_Data->HandlePropsDelta(Props::MarketPoint, -9, false, PropsDeltaType::None);
    EXPECT_EQ(m_Data->UIMarketCoin, 25);
    EXPECT_EQ(m_Data->UIMarketPoint, 0);
    ASSERT_EQ(events.marketBars.size(), 2u);
    EXPECT_TRUE(events.marketBars[0].IsCoin);
    EXPECT_FALSE(events.marketBars[1].IsCoin);
    // Market costs go out on their own bar event and must not touch the gold and gem bar.
    EXPECT_TRUE(events.bars.empty());
}

TEST_F(PropsChangeTest, ZeroChangePassesEveryStep)
{
    PropsEventLog events;
    m_Data->HandlePropsDelta(Props::Gold, 0, false, PropsDeltaType::None);
    // Zero isn't below zero, so no bar event is sent as for a cost; yet the number and record
    // events go out and the save timer starts.
    EXPECT_EQ(events.order, (Order{"PropsNumUpdateEvent", "PropsDeltaRecordEvent"}));
    EXPECT_GE(m_Data->syncTimer, 0.0f);
}

TEST_F(PropsChangeTest, ListAppliesEachEntryAsOneOfABatchThenAnnouncesTheList)
{
    PropsEventLog events;
    const PropsDeltaList list = {{Props::Gold, -10}, {Props::Gem, 5}, {Props::PetShard, 3}};
    m_Data->HandlePropsDeltaList(list, PropsDeltaType::Drop_Mail);
    // Eight events: three for the gold cost, two for each of the two gains, and one for the whole
    // list at the end.
    EXPECT_EQ(events.order, (Order{"PropsNumUpdateEvent", "UIResBarNumUpdateEvent", "PropsDeltaRecordEvent",
                                   "PropsNumUpdateEvent", "PropsDeltaRecordEvent", "PropsNumUpdateEvent",
                                   "PropsDeltaRecordEvent", "MultiPropsNumUpdateEvent"}));
    for (const auto& number : events.numbers)
    {
        EXPECT_TRUE(number.IsMultiple);
    }
    ASSERT_NE(events.multi[0].PropsDeltaList, nullptr);
    EXPECT_EQ(*events.multi[0].PropsDeltaList, list);
    // A list message fills just one of its two list pointers, depending on which overload sent it,
    // so a listener has to check for null.
    EXPECT_EQ(events.multi[0].PropsTypeDeltaList, nullptr);
    EXPECT_EQ(m_Data->GetPropsNum(Props::PetShard), 3);

    {
        // The sender's list is gone before the kept message is read: the message holds its own.
        const PropsTypeDeltaList typed = {{Cfg::PropsType::Gem, 0, 1}, {Cfg::PropsType::Pet, 1, 2}};
        m_Data->HandlePropsDeltaList(typed, PropsDeltaType::Drop_Mail);
    }
    ASSERT_NE(events.multi[1].PropsTypeDeltaList, nullptr);
    EXPECT_EQ(*events.multi[1].PropsTypeDeltaList,
              (PropsTypeDeltaList{{Cfg::PropsType::Gem, 0, 1}, {Cfg::PropsType::Pet, 1, 2}}));
    EXPECT_EQ(events.multi[1].PropsDeltaList, nullptr);
    // 70 at the start, 5 from the first list and 1 from the typed one.
    EXPECT_EQ(m_Data->GetPropsNum(Props::Gem), 76);
    // Kind Pet with index 1 resolves to the PetShard row, so the typed entry adds 2 to the 3 from
    // the first list.
    EXPECT_EQ(m_Data->GetPropsNum(Props::PetShard), 5);
}

TEST_F(PropsChangeTest, KindAndIndexChangeEveryMatchingRowAndReadTheFirst)
{
    // Both chest rows have index 5, and each receives the full 2; the amount isn't split between
    // them.
    m_Data->HandlePropsDelta(Cfg::PropsType::Chest, 2, 5, false, PropsDeltaType::Drop_FlyChest);
    EXPECT_EQ(m_Data->GetPropsNum(Props::ChestFirst), 2);
    EXPECT_EQ(m_Data->GetPropsNum(Props::ChestSecond), 2);
    Hold(Props::ChestSecond, 9);
    // With 2 and 9 held, the read by kind gives the 2 of the first row in the table, neither the
    // sum nor the larger amount.
    EXPECT_EQ(m_Data->GetPropsNum(Cfg::PropsType::Chest, 5), 2);
}

// Listeners may change props again from inside the change; every prop-number listener has run
// before the prop-change record is sent.
TEST_F(PropsChangeTest, ListenersMayChangePropsAgainInsideTheChange)
{
    PropsEventLog events;
    Platform::ListenerGroup rules;
    rules.Add<PropsNumUpdateEvent>(
        [this](PropsNumUpdateEvent& m)
        {
            // The nested gem change sends this event to the same listener again. The test on id
            // and number lets that second call fall through; without it the listener would call
            // itself without end.
            if (m.Cfg->Id == Props::PetShard && m.NewNum == 1)
            {
                m_Data->HandlePropsDelta(Props::Gem, 10, false, PropsDeltaType::Drop_AdPet);
            }
        });
    m_Data->HandlePropsDelta(Props::PetShard, 1, false, PropsDeltaType::Drop_AdPet);
    EXPECT_EQ(m_Data->GetPropsNum(Props::Gem), 80);
    ASSERT_EQ(events.records.size(), 2u);
    // The gem change runs to its end inside the number event of the pet shard, so its record is
    // sent before the outer one, although the outer change began first.
    EXPECT_EQ(events.records[0].PropsId, Props::Gem);
    EXPECT_EQ(events.records[1].PropsId, Props::PetShard);
}

}  // namespace
}  // namespace Ostrand::Game
