/*
 * Checks the shop questions that DataMgr answers from the player's record: how often an item was
 * bought, whether a card is active and whether an item may be bought again. Each test writes
 * counters or end times straight into the record and then asks, so no purchase code runs in
 * between.
 */
#include <gtest/gtest.h>

#include "../core/PropsFixture.h"
#include "core/util/TimeHelper.h"
#include "game/DataMgr.h"

namespace Ostrand::Game
{
namespace
{

using namespace Testing;

class ShopQueriesTest : public PropsTest
{
protected:
    // Creates the shop data on first use and then returns the same object, so repeated calls in a
    // test add to one record.
    ShopData& Shop()
    {
        if (!Record().ShopData)
        {
            Record().ShopData.emplace();
        }
        return *Record().ShopData;
    }
};

TEST_F(ShopQueriesTest, TheBuyCountIsTheCounterOfTheItemsLimitPeriod)
{
    // Item 7 gets a different count in each map, so the result shows which map was read.
    Shop().ShopDays.emplace();
    Shop().ShopWeeks.emplace();
    Shop().Shops.emplace();
    (*Shop().ShopDays)[7] = 1;
    (*Shop().ShopWeeks)[7] = 2;
    (*Shop().Shops)[7] = 5;
    struct Case
    {
        Cfg::ShopLimitType limit;
        int count;
    };
    // No monthly counter is filled, so Month gives 0 and does not fall back to another map. The
    // value-initialised type reads the lifetime map and gives 5.
    for (const Case c : {Case{Cfg::ShopLimitType::Day, 1}, Case{Cfg::ShopLimitType::Week, 2},
                         Case{Cfg::ShopLimitType::Month, 0}, Case{Cfg::ShopLimitType{}, 5}})
    {
        Cfg::Purchase::CfgShopItem item;
        item.Id = 7;
        item.ShopLimitType = c.limit;
        EXPECT_EQ(m_Data->GetShopBuyCnt(item), c.count) << Cfg::EnumToString(c.limit);
    }
}

TEST_F(ShopQueriesTest, TheWeekCardEndsWithItsTimeAndTheVipCardNever)
{
    EXPECT_FALSE(m_Data->IsBuyWeekCard());
    EXPECT_FALSE(m_Data->IsBuyVipCard());
    const std::int64_t now = TimeHelper::GetTimeStamp();
    // A card needs its entry in Shops, and the week card also an end time in ShopTimes.
    Shop().Shops.emplace();
    Shop().ShopTimes.emplace();
    (*Shop().Shops)[DataMgrShop::VipCardId] = 1;
    (*Shop().Shops)[DataMgrShop::WeekCardId] = 1;
    (*Shop().ShopTimes)[DataMgrShop::WeekCardId] = static_cast<int>(now + 60);
    EXPECT_TRUE(m_Data->IsBuyWeekCard());
    EXPECT_TRUE(m_Data->IsBuyVipCard());
    (*Shop().ShopTimes)[DataMgrShop::WeekCardId] = static_cast<int>(now - 1);
    EXPECT_FALSE(m_Data->IsBuyWeekCard());
    // The query above also removes the expired card's purchase entry, so asking has a side effect
    // and this check must come after it.
    EXPECT_FALSE(Shop().Shops->contains(DataMgrShop::WeekCardId));
    EXPECT_TRUE(m_Data->IsBuyVipCard());
}

TEST_F(ShopQueriesTest, ATimedItemIsHeldOnceAndOthersWithinTheirLimit)
{
    Cfg::Purchase::CfgShopItem limited;
    limited.Id = 7;
    limited.ShopLimitType = Cfg::ShopLimitType::Day;
    limited.PurchaseLimit = 2;
    // Copied with the same id, so both items share the day counter. At a count of 2 the limit of 2
    // refuses and the limit of 0 still allows.
    Cfg::Purchase::CfgShopItem unlimited = limited;
    unlimited.PurchaseLimit = 0;
    Cfg::Purchase::CfgShopItem weekCard;
    weekCard.Id = DataMgrShop::WeekCardId;
    weekCard.PurchaseLimit = 0;

    // The day map does not exist yet, which counts as nothing bought.
    EXPECT_TRUE(m_Data->ShopAllowBuy(limited));
    Shop().ShopDays.emplace();
    (*Shop().ShopDays)[7] = 2;
    EXPECT_FALSE(m_Data->ShopAllowBuy(limited));
    EXPECT_TRUE(m_Data->ShopAllowBuy(unlimited));

    EXPECT_TRUE(m_Data->ShopAllowBuy(weekCard));
    Shop().ShopTimes.emplace();
    (*Shop().ShopTimes)[DataMgrShop::WeekCardId] = static_cast<int>(TimeHelper::GetTimeStamp() + 60);
    // The card has no purchase limit, so the refusal comes from its end time alone, still 60
    // seconds ahead.
    EXPECT_FALSE(m_Data->ShopAllowBuy(weekCard));
}

}  // namespace
}  // namespace Ostrand::Game
