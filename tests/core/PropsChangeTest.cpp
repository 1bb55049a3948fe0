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
    void SetUp() override
    {
        PropsTest::SetUp();
        Hold(Props::Gold, 100);
        Hold(Props::Gem, 70);
        data->InitUIResNum();
        Step();  // the login's save is done: the save timer is idle again
        ASSERT_EQ(data->syncTimer, DataMgr::TimerIdle);
    }
};

TEST_F(PropsChangeTest, CostStoresThenAnnouncesLowersTheDisplayAndRecords)
{
    PropsEventLog events;
    data->HandlePropsDelta(Props::Gold, -100, false, PropsDeltaType::Cost_UpgradeWeapon);

    EXPECT_EQ(data->GetPropsNum(Props::Gold), 0);
    EXPECT_EQ(data->UIGoldNum, 0);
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
    EXPECT_GE(data->syncTimer, 0.0f);
}

TEST_F(PropsChangeTest, ChangeThatWouldGoNegativeChangesNothing)
{
    LogCapture log;
    PropsEventLog events;
    data->HandlePropsDelta(Props::Gold, -101, false, PropsDeltaType::Cost_UpgradeWeapon);

    EXPECT_EQ(data->GetPropsNum(Props::Gold), 100);
    EXPECT_EQ(data->UIGoldNum, 100);
    EXPECT_TRUE(events.order.empty());
    EXPECT_EQ(data->syncTimer, DataMgr::TimerIdle);
    EXPECT_EQ(log.Count(Platform::LogType::Error, "Props Num Error! Id:1 Num-1"), 1);
    EXPECT_TRUE(records->DeltaRecordEvents.empty());
}

TEST_F(PropsChangeTest, IdNeverHeldIsRefusedButGetsItsEntry)
{
    PropsEventLog events;
    data->HandlePropsDelta(Props::PetShard, -1, false, PropsDeltaType::Cost_PetUpgrade);
    EXPECT_TRUE(events.order.empty());
    ASSERT_TRUE(Record().PropsPackage.contains(Props::PetShard));
    EXPECT_EQ(Record().PropsPackage.at(Props::PetShard), 0);
}

TEST_F(PropsChangeTest, IdTheTableLacksIsRefusedBeforeAnythingIsStored)
{
    LogCapture log;
    PropsEventLog events;
    data->HandlePropsDelta(999, 5, false, PropsDeltaType::Drop_Mail);
    EXPECT_FALSE(Record().PropsPackage.contains(999));
    EXPECT_TRUE(events.order.empty());
    EXPECT_EQ(data->syncTimer, DataMgr::TimerIdle);
    EXPECT_EQ(log.Count(Platform::LogType::Error, "Id:999"), 1);
}

TEST_F(PropsChangeTest, GainWaitsForItsIconBeforeTheDisplayMoves)
{
    PropsEventLog events;
    data->HandlePropsDelta(Props::Gem, 50, false, PropsDeltaType::Drop_Mail);
    EXPECT_EQ(events.order, (Order{"PropsNumUpdateEvent", "PropsDeltaRecordEvent"}));
    EXPECT_EQ(data->UIGemNum, 70);
    data->SetUIResNum(false, 50);
    EXPECT_EQ(data->UIGemNum, 120);
    ASSERT_EQ(events.bars.size(), 1u);
    EXPECT_FALSE(events.bars[0].IsCoin);
    EXPECT_EQ(events.bars[0].DeltaNum, 50);
}

TEST_F(PropsChangeTest, DisplayedCountersNeverRiseAboveTheAmountHeld)
{
    LogCapture log;
    data->SetUIResNum(true, 1);
    EXPECT_EQ(data->UIGoldNum, 100);
    EXPECT_EQ(log.Count(Platform::LogType::Error, "Error UIResNum! 1 101:100"), 1);
    data->SetUIResNum(false, 5);
    EXPECT_EQ(log.Count(Platform::LogType::Error, "Error UIResNum! 2 75:70"), 1);
    data->SetMarketUIResNum(true, 3);
    EXPECT_EQ(data->UIMarketCoin, 0);
    EXPECT_EQ(log.Count(Platform::LogType::Error, "Error UIMarketResNum! 1 3:0"), 1);
    data->SetMarketUIResNum(false, 4);
    EXPECT_EQ(log.Count(Platform::LogType::Error, "Error UIMarketResNum! 2 4:0"), 1);
}

TEST_F(PropsChangeTest, MarketCostsMoveTheMarketCounters)
{
    Hold(Props::MarketCoin, 40);
    Hold(Props::MarketPoint, 9);
    data->UIMarketCoin = 40;
    data->UIMarketPoint = 9;
    PropsEventLog events;
    data->HandlePropsDelta(Props::MarketCoin, -15, false, PropsDeltaType::Cost_MaketDoubleCoin);
    data->HandlePropsDelta(Props::MarketPoint, -9, false, PropsDeltaType::None);
    EXPECT_EQ(data->UIMarketCoin, 25);
    EXPECT_EQ(data->UIMarketPoint, 0);
    ASSERT_EQ(events.marketBars.size(), 2u);
    EXPECT_TRUE(events.marketBars[0].IsCoin);
    EXPECT_FALSE(events.marketBars[1].IsCoin);
    EXPECT_TRUE(events.bars.empty());
}

TEST_F(PropsChangeTest, ZeroChangePassesEveryStep)
{
    PropsEventLog events;
    data->HandlePropsDelta(Props::Gold, 0, false, PropsDeltaType::None);
    EXPECT_EQ(events.order, (Order{"PropsNumUpdateEvent", "PropsDeltaRecordEvent"}));
    EXPECT_GE(data->syncTimer, 0.0f);
}

TEST_F(PropsChangeTest, ListAppliesEachEntryAsOneOfABatchThenAnnouncesTheList)
{
    PropsEventLog events;
    const PropsDeltaList list = {{Props::Gold, -10}, {Props::Gem, 5}, {Props::PetShard, 3}};
    data->HandlePropsDeltaList(list, PropsDeltaType::Drop_Mail);
    EXPECT_EQ(events.order, (Order{"PropsNumUpdateEvent", "UIResBarNumUpdateEvent", "PropsDeltaRecordEvent",
                                   "PropsNumUpdateEvent", "PropsDeltaRecordEvent", "PropsNumUpdateEvent",
                                   "PropsDeltaRecordEvent", "MultiPropsNumUpdateEvent"}));
    for (const auto& number : events.numbers)
    {
        EXPECT_TRUE(number.IsMultiple);
    }
    ASSERT_NE(events.multi[0].PropsDeltaList, nullptr);
    EXPECT_EQ(*events.multi[0].PropsDeltaList, list);
    EXPECT_EQ(events.multi[0].PropsTypeDeltaList, nullptr);
    EXPECT_EQ(data->GetPropsNum(Props::PetShard), 3);

    {
        // The sender's list is gone before the kept message is read: the message holds its own.
        const PropsTypeDeltaList typed = {{Cfg::PropsType::Gem, 0, 1}, {Cfg::PropsType::Pet, 1, 2}};
        data->HandlePropsDeltaList(typed, PropsDeltaType::Drop_Mail);
    }
    ASSERT_NE(events.multi[1].PropsTypeDeltaList, nullptr);
    EXPECT_EQ(*events.multi[1].PropsTypeDeltaList,
              (PropsTypeDeltaList{{Cfg::PropsType::Gem, 0, 1}, {Cfg::PropsType::Pet, 1, 2}}));
    EXPECT_EQ(events.multi[1].PropsDeltaList, nullptr);
    EXPECT_EQ(data->GetPropsNum(Props::Gem), 76);
    EXPECT_EQ(data->GetPropsNum(Props::PetShard), 5);
}

TEST_F(PropsChangeTest, KindAndIndexChangeEveryMatchingRowAndReadTheFirst)
{
    data->HandlePropsDelta(Cfg::PropsType::Chest, 2, 5, false, PropsDeltaType::Drop_FlyChest);
    EXPECT_EQ(data->GetPropsNum(Props::ChestFirst), 2);
    EXPECT_EQ(data->GetPropsNum(Props::ChestSecond), 2);
    Hold(Props::ChestSecond, 9);
    EXPECT_EQ(data->GetPropsNum(Cfg::PropsType::Chest, 5), 2);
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
            if (m.Cfg->Id == Props::PetShard && m.NewNum == 1)
            {
                data->HandlePropsDelta(Props::Gem, 10, false, PropsDeltaType::Drop_AdPet);
            }
        });
    data->HandlePropsDelta(Props::PetShard, 1, false, PropsDeltaType::Drop_AdPet);
    EXPECT_EQ(data->GetPropsNum(Props::Gem), 80);
    ASSERT_EQ(events.records.size(), 2u);
    EXPECT_EQ(events.records[0].PropsId, Props::Gem);
    EXPECT_EQ(events.records[1].PropsId, Props::PetShard);
}

}  // namespace
}  // namespace Ostrand::Game
