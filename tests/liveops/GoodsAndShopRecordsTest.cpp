// Buying a shop item: the purchase record with its limits, resets and paid sums, and the goods by
// props kind with the first-purchase bonus.
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "core/events/ShopEvents.h"
#include "sdk/SdkMgr.h"

namespace Ostrand::Game
{
namespace
{

using namespace Testing;

// Adds nothing to ShopTest; it gives the tests below their own suite name.
class GoodsAndShopRecordsTest : public ShopTest
{
};

TEST_F(GoodsAndShopRecordsTest, TheFirstPurchaseBonusMergesIntoTheFirstGemEntryOnlyOnce)
{
    std::vector<int> announced;
    Platform::ListenerGroup group;
    // The handler writes to announced through a reference. The group is declared after the vector
    // and so is destroyed before it, which keeps the handler from outliving its target.
    group.Add<ShopItemBuySuccessEvent>([&](ShopItemBuySuccessEvent& m) { announced.push_back(m.CfgId); });
    const Platform::BigInteger before = Held(Props::Gem);
    Buy(Offers::Gems);
    // The first purchase pays 600 and the second 300: the bonus adds another 300 once, and the
    // total stands at 900.
    EXPECT_EQ(Held(Props::Gem) - before, Platform::BigInteger(600));
    Buy(Offers::Gems);
    EXPECT_EQ(Held(Props::Gem) - before, Platform::BigInteger(900));
    EXPECT_EQ(m_Data->GetShopPurchaseHistoryCnt(Offers::Gems), 2);
    EXPECT_EQ(announced, (std::vector<int>{Offers::Gems, Offers::Gems}));
}

TEST_F(GoodsAndShopRecordsTest, EntriesAreGrantedByKindAndAnEntryWithoutPropsIsSkipped)
{
    LogCapture log;
    Buy(Offers::Broken);
    // The entry that names the unknown prop 9999 is logged and skipped, and the offer's 5 gems
    // still arrive.
    EXPECT_EQ(Held(Props::Gem), Platform::BigInteger(5));
    EXPECT_EQ(log.Count(Platform::LogType::Error, "no props row 9999"), 1);
    Buy(Offers::LostChest);
    // The balance carries over from the purchase above: 5 + 7 = 12. The chest that cannot be found
    // is logged once and is not kept as a held prop either.
    EXPECT_EQ(Held(Props::Gem), Platform::BigInteger(12));
    EXPECT_EQ(Held(ShopProps::LostChest), Platform::BigInteger(0));
    EXPECT_EQ(log.Count(Platform::LogType::Error, "no activity chest 99"), 1);

    // Idle gold: hours of the offline gold per minute, as gold.
    const Platform::BigInteger gold = Held(Props::Gold);
    Buy(Offers::IdleGold);
    // Two hours are 120 minutes, each worth GetOfflineMinuteCoin(). The idle gold prop is turned
    // into gold and never shows as held.
    EXPECT_EQ(Held(Props::Gold) - gold, Platform::BigInteger(2 * 60) * m_Data->GetOfflineMinuteCoin());
    EXPECT_EQ(Held(ShopProps::IdleGold), Platform::BigInteger(0));

    // The first-charge gift prop is held (its days pay out), the remove-ad prop never.
    Buy(Offers::FirstGift);
    EXPECT_EQ(Held(ShopProps::FirstGift), Platform::BigInteger(1));
    Buy(Offers::RemoveAd);
    EXPECT_EQ(Held(ShopProps::RemoveAd), Platform::BigInteger(0));
}

TEST_F(GoodsAndShopRecordsTest, APremiumPassGrantsTheExperienceOfUpToTenLevelsFromTheCurrentOne)
{
    struct Case
    {
        const char* name;
        std::optional<int> level;  // none: no pass record
        int exp;                   // level n needs n
    };
    // The sum covers ten levels from the current one but stops at 19, because the last level, 20,
    // needs nothing more. Level 5 gives 5 + ... + 14 = 95, while level 19 gives only its own 19.
    const Case cases[] = {
        {"no pass record reads as level 1", std::nullopt, 1 + 2 + 3 + 4 + 5 + 6 + 7 + 8 + 9 + 10},
        {"level 0 reads as level 1", 0, 55},
        {"level 5: levels 5 to 14", 5, 5 + 6 + 7 + 8 + 9 + 10 + 11 + 12 + 13 + 14},
        {"second-to-last level: that level", 19, 19},
        {"last level: nothing", 20, 0},
    };
    for (const Case& c : cases)
    {
        if (c.level)
        {
            Record().PassCardData.emplace();
            Record().PassCardData->Lv = *c.level;
        }
        else
        {
            Record().PassCardData.reset();
        }
        // Crystals pile up over the cases, so each case measures its own difference.
        const Platform::BigInteger before = Held(ShopProps::DragonCrystal);
        m_Goods->HandlerPremiumPass10LvExp();
        // The cached amount and the crystals paid must agree; the cache holds this grant alone,
        // not a running total.
        EXPECT_EQ(m_Goods->CacheFlyPassCardExp, c.exp) << c.name;
        EXPECT_EQ(Held(ShopProps::DragonCrystal) - before, Platform::BigInteger(c.exp)) << c.name;
    }
    // The last case left the pass at level 20, where a purchase would grant nothing. Without a
    // record the pass counts as level 1 and gives the 55 expected below.
    Record().PassCardData.reset();
    Buy(Offers::Pass);
    EXPECT_EQ(Held(ShopProps::PremiumPass), Platform::BigInteger(1));
    EXPECT_EQ(m_Goods->CacheFlyPassCardExp, 55);
    Buy(Offers::Gems);
    EXPECT_EQ(m_Goods->CacheFlyPassCardExp, 0);  // reset by every grant
}

TEST_F(GoodsAndShopRecordsTest, LimitsHoldUntilTheirPeriodsReset)
{
    struct Case
    {
        int offer;
        int limit;
        std::int64_t refusedUntil;  // the first day change that allows it again; 0 never
    };
    // Wednesday 2024-03-06; the next Monday is 03-11.
    const Case cases[] = {
        {Offers::DailyFree, 3, DayClock(2024, 3, 7)},
        {Offers::Weekly, 2, DayClock(2024, 3, 11)},
        {Offers::Forever, 1, 0},
    };
    for (const Case& c : cases)
    {
        // The previous case ended on March 12, so each one goes back to Wednesday and clears the
        // shop data. The reset time is set to the same moment, so the day counts as already reset.
        SetNow(DayClock(2024, 3, 6, 10));
        Record().DayResetTime = static_cast<int>(m_Now);
        m_Data->ResetShopData();
        for (int i = 0; i < c.limit; ++i)
        {
            ASSERT_TRUE(m_Data->ShopAllowBuy(Offer(c.offer))) << c.offer;
            Buy(c.offer);
        }
        EXPECT_FALSE(m_Data->ShopAllowBuy(Offer(c.offer))) << c.offer;
        // Steps through six day changes, each one second past midnight, from Thursday the 7th to
        // Tuesday the 12th, so that the week's change on the 11th is crossed.
        for (std::int64_t day = DayClock(2024, 3, 7, 0, 0, 1); day <= DayClock(2024, 3, 12, 0, 0, 1); day += 86400)
        {
            NewDayAt(day);
            // For the weekly offer this is false from the 7th to the 10th and true on the 11th and
            // 12th. A zero stays refused on all six days.
            const bool allowed = c.refusedUntil != 0 && day >= c.refusedUntil;
            EXPECT_EQ(m_Data->ShopAllowBuy(Offer(c.offer)), allowed) << c.offer << " day " << day;
        }
    }
}

TEST_F(GoodsAndShopRecordsTest, PaidSumsCutEachPriceAndAPayingDayCountsOnce)
{
    Buy(Offers::Dear);
    Buy(Offers::Cheap);
    // Each price is cut to a whole number before it is added, so Dear gives 4 and Cheap gives 0.
    // The sums are kept by the start of the day.
    EXPECT_EQ((*Shop().ShopIaps)[static_cast<int>(Today())], 4);
    EXPECT_EQ(m_Data->GetCurrDayIapCount(), 4);
    EXPECT_EQ(Secret().IapTotal6Cnt, 0);
    Buy(Offers::Cheap);  // 4 + 0: still not above 5
    EXPECT_EQ(Secret().IapTotal6Cnt, 0);
    Buy(Offers::Gems);  // 10: a paying day
    // Gems adds 6 and lifts the day from 4 to 10, above the limit of 5. The recorded day keeps the
    // second purchase from counting it again.
    EXPECT_EQ(Secret().IapTotal6Cnt, 1);
    EXPECT_EQ(Secret().IapTotalRecordTime, static_cast<int>(Today()));
    Buy(Offers::Gems);
    EXPECT_EQ(Secret().IapTotal6Cnt, 1);
    // 4 + 0 + 0 + 6 + 6 = 16.
    EXPECT_EQ(m_Data->GetTotalIapNum(), 16);
    // Free and prop offers pay nothing.
    Buy(Offers::DailyFree);
    EXPECT_EQ(m_Data->GetTotalIapNum(), 16);
}

TEST_F(GoodsAndShopRecordsTest, CardsEndFromTheStartOfThePurchaseDayAndSpecialOffersByTheirProp)
{
    // Late in the evening, so that an end counted from the purchase itself would differ from one
    // counted from midnight.
    SetNow(DayClock(2024, 3, 6, 23));
    Buy(DataMgrShop::WeekCardId);
    Buy(DataMgrShop::MonthCardId);
    Buy(DataMgrShop::SevenDayPackId);
    const std::int64_t day = DayClock(2024, 3, 6);
    // The purchase day counts in full: bought at 23:00 on the 6th, the card ends at 00:00 on the
    // 13th, after six days and one hour.
    EXPECT_EQ((*Shop().ShopTimes)[DataMgrShop::WeekCardId], day + 7 * 86400);
    EXPECT_EQ((*Shop().ShopTimes)[DataMgrShop::MonthCardId], day + 30 * 86400);
    EXPECT_EQ((*Shop().ShopTimes)[DataMgrShop::SevenDayPackId], day + 7 * 86400);
    EXPECT_EQ(*Secret().IapSecretShopDayGifts, (std::vector<int>{7, 7, 7}));
    EXPECT_FALSE(m_Data->ShopAllowBuy(Offer(DataMgrShop::WeekCardId)));  // held once at a time

    // The last second still belongs to the card; at the end moment itself it is over, and the
    // offer can be bought again.
    SetNow(day + 7 * 86400 - 1);
    EXPECT_TRUE(m_Data->IsBuyWeekCard());
    EXPECT_EQ(m_Data->GetWeekCardTime(), 1);
    SetNow(day + 7 * 86400);
    EXPECT_FALSE(m_Data->IsBuyWeekCard());
    EXPECT_EQ(m_Data->GetWeekCardTime(), 0);
    EXPECT_TRUE(m_Data->ShopAllowBuy(Offer(DataMgrShop::WeekCardId)));
    SetNow(day + 30 * 86400);
    EXPECT_FALSE(m_Data->IsBuyMonthCard());
    // The ended card has left Shops, where the limit is counted, but the purchase history still
    // remembers it.
    EXPECT_FALSE(Shop().Shops->contains(DataMgrShop::MonthCardId));
    EXPECT_EQ(m_Data->GetShopPurchaseHistoryCnt(DataMgrShop::MonthCardId), 1);

    // March has 31 days; the remove-ad entry never expires by the pass.
    SetNow(DayClock(2024, 3, 10, 12));
    Buy(Offers::RemoveAd);
    // Unlike the cards, this entry runs from the moment of purchase, noon, and not from the start
    // of the day.
    EXPECT_EQ((*Shop().ShopTimes)[Offers::RemoveAd], m_Now + 31 * 86400);
    Buy(Offers::AutoBlessing);
    // The stored time is the purchase time itself, with no days added.
    EXPECT_EQ((*Shop().ShopTimes)[Offers::AutoBlessing], m_Now);
    Buy(Offers::PlainSpecial);
    // A special offer without a timed prop gets no entry, so nothing blocks buying it again.
    EXPECT_FALSE(Shop().ShopTimes->contains(Offers::PlainSpecial));
    EXPECT_TRUE(m_Data->ShopAllowBuy(Offer(Offers::PlainSpecial)));
    // Far beyond the stored 31 days, so the entry would be gone if the expiry pass treated it like
    // a card.
    SetNow(m_Now + 400 * 86400);
    m_Data->CheckShopTimeExpire();
    EXPECT_TRUE(Shop().ShopTimes->contains(Offers::RemoveAd));
}

}  // namespace
}  // namespace Ostrand::Game

namespace Ostrand::Game
{
namespace
{

using namespace Testing;

// The direct store path: the goods manager listens to the store's answers.
class StoreAnswerTest : public ShopTest
{
protected:
    void SetUp() override
    {
        // Calls the setup of PropsTest directly and skips that of ShopTest, since this fixture
        // creates the goods manager itself. The store manager is made first, so it is already
        // there when the goods manager that listens to its answers is created.
        PropsTest::SetUp();
        auto& singletons = m_Engine->Singletons();
        m_Sdk = singletons.CreateSingleton<SdkMgr>(0, std::any(SdkMgr::DefaultSdkFactory()));
        m_Goods = singletons.CreateSingleton<GoodsMgr>();
    }
    // Not owned here: the engine's singletons hold the object. It is null until SetUp has run.
    SdkMgr* m_Sdk = nullptr;
};

TEST_F(StoreAnswerTest, AConsumedPurchaseGrantsItsOfferAndOtherAnswersNothing)
{
    GooglePurchaseProto purchase;
    purchase.orderId = "GPA.1";
    purchase.productId = "test.offer.1001";
    purchase.purchaseToken = "token-1";
    // The purchase must be registered before any answer arrives, because an answer carries only
    // the token and the product has to be found through it.
    m_Sdk->AddGooglePurchaseProto("test.offer.1001", purchase);
    // Even Completed grants nothing: the goods wait until the purchase is consumed. These answers
    // use the valid token, so only their type can be what stops them.
    for (IapBuyType answer : {IapBuyType::Canceled, IapBuyType::Failed, IapBuyType::Completed})
    {
        m_Sdk->RunIapCallBack(answer, 0, "token-1");
    }
    // The right answer with an unknown token. The zero balance checked next covers this call and
    // the three before it.
    m_Sdk->RunIapCallBack(IapBuyType::ConsumeSuccess, 0, "no-such-token");
    EXPECT_EQ(Held(Props::Gem), Platform::BigInteger(0));
    m_Sdk->RunIapCallBack(IapBuyType::ConsumeSuccess, 0, "token-1");
    // The product leads to the gem offer, and 600 is its first-purchase amount, so the three
    // earlier answers did not use up the bonus.
    EXPECT_EQ(Held(Props::Gem), Platform::BigInteger(600));
    EXPECT_EQ(m_Data->GetShopPurchaseHistoryCnt(Offers::Gems), 1);
}

}  // namespace
}  // namespace Ostrand::Game
