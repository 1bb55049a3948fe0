// The rules that pay out over days, over a faked week: the seven-day pack and its reissue, the
// cards' daily claims, the paying-days ladder, first-charge days, the recharge tiers, and the login
// and chapter gifts with their badges.
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "core/events/UIControlEvents.h"

namespace Ostrand::Game
{
namespace
{

using namespace Testing;

// Shared setup for tests that move a faked clock over days. A test buys or claims at a chosen
// time, crosses midnight with NewDayAt, then reads the records, the badges, the queued windows or
// the mail lines in the log.
class DayRulesTest : public ShopTest
{
protected:
    // The badge, unlock and pop-up services, made before the login like the game's.
    void LogIn() override
    {
        auto& singletons = m_Engine->Singletons();
        m_RedDots = singletons.CreateSingleton<RedDotMgr>();
        m_Unlocks = singletons.CreateSingleton<SystemUnLockMgr>();
        m_Popups = singletons.CreateSingleton<WindowPopupMgr>();
        ShopTest::LogIn();
        // Drops whatever the login itself queued, so a test that counts windows starts from an
        // empty queue.
        m_Popups->windowQueue.clear();
    }
    static constexpr std::int64_t Day = 86400;
    // Midnight at the start of the day: adding 10 * 3600 gives 10:00 and adding Day - 1 gives
    // 23:59:59. Tests name every moment as an offset from it.
    const std::int64_t m_D = DayClock(2024, 3, 6);  // a Wednesday
};

// Each of the three gifts starts with seven claims. Bought on day D and next opened on D+3, the
// pack has missed D, D+1 and D+2, so three claims of each gift go out by mail and four remain.
TEST_F(DayRulesTest, APackBoughtOnDayDMailsTheMissedDaysAtTheFirstLoginOfALaterDay)
{
    SetNow(m_D + 10 * 3600);
    Buy(DataMgrShop::SevenDayPackId);
    const int countedDays = Secret().IapTotal6Cnt;  // 12 paid: one paying day
    EXPECT_EQ(countedDays, 1);
    LogCapture log;
    NewDayAt(m_D + 3 * Day + 60);
    EXPECT_EQ(*Secret().IapSecretShopDayGifts, (std::vector<int>{4, 4, 4}));
    for (int gift : {Offers::PackGiftA, Offers::PackGiftB, Offers::PackGiftC})
    {
        EXPECT_EQ(log.Count(Platform::LogType::Log, "AddClientShopMail " + std::to_string(gift)), 3) << gift;
    }
    // The day change alone moves the ladder here, from 1 to 3, as nothing is bought after the
    // first reading.
    EXPECT_EQ(Secret().IapTotal6Cnt, countedDays + 2);

    // Claimed every day after: nothing more is mailed.
    for (int index = 0; index < 3; ++index)
    {
        // Uses up today's claim of each gift, taking the counters from 4 to 3. With no day left
        // unclaimed, the next day change finds nothing to mail and they stay at 3.
        m_Data->AddIapDayGiftCnt(index);
    }
    m_Data->AddIapDayGiftCnt(7);  // no gift there: skipped
    // A new capture counts from this point on, so the nine mails of the first day change don't
    // enter the result.
    LogCapture next;
    NewDayAt(m_D + 4 * Day + 60);
    EXPECT_EQ(next.Count(Platform::LogType::Log, "AddClientShopMail"), 0);
    EXPECT_EQ(*Secret().IapSecretShopDayGifts, (std::vector<int>{3, 3, 3}));

    // The first day change of the expiry day mails every claim left, then the pack expires.
    LogCapture last;
    NewDayAt(m_D + 7 * Day + 60);
    // Three claims are left of each of three gifts, so 3 * 3 = 9 mails.
    EXPECT_EQ(last.Count(Platform::LogType::Log, "AddClientShopMail"), 9);
    EXPECT_FALSE(Shop().ShopTimes->contains(DataMgrShop::SevenDayPackId));
}

// Counterpart of the expiry case above: a day change on D+7 still mails what is left, but one
// first reached on D+9 drops the pack with all its claims unmailed.
TEST_F(DayRulesTest, APlayerBackAfterThePacksExpiryDayGetsNothing)
{
    SetNow(m_D + 10 * 3600);
    Buy(DataMgrShop::SevenDayPackId);
    LogCapture log;
    NewDayAt(m_D + 9 * Day);
    EXPECT_EQ(log.Count(Platform::LogType::Log, "AddClientShopMail"), 0);
    EXPECT_FALSE(Shop().ShopTimes->contains(DataMgrShop::SevenDayPackId));
}

// Claims follow the calendar day and not a span of 24 hours, which the test shows by claiming in
// the last second of one day and looking again one second later.
TEST_F(DayRulesTest, CardClaimsAreOncePerDayAndTheBadgeFollowsThem)
{
    SetNow(m_D + 10 * 3600);
    Buy(DataMgrShop::VipCardId);
    Buy(DataMgrShop::WeekCardId);
    m_Data->RefSecretShopRedPoint();
    EXPECT_TRUE(Lit(RedDotMgr::SecretShopCard));
    SetNow(m_D + Day - 1);  // 23:59:59
    m_Data->RecVipCardDayReward();
    m_Data->RecWeekCardDayReward();
    EXPECT_FALSE(m_Data->IsAllowRecVipCardDayReward());
    EXPECT_FALSE(m_Data->IsAllowRecWeekCardDayReward());
    // The badge goes out only after both cards are claimed, and no refresh is asked for here: the
    // claims bring it up to date themselves.
    EXPECT_FALSE(Lit(RedDotMgr::SecretShopCard));
    NewDayAt(m_D + Day);
    EXPECT_TRUE(m_Data->IsAllowRecVipCardDayReward());
    EXPECT_TRUE(m_Data->IsAllowRecWeekCardDayReward());
    EXPECT_TRUE(Lit(RedDotMgr::SecretShopCard));
}

TEST_F(DayRulesTest, ThePayingDaysLadderLightsItsRewardsAndRestartsAfterFifteenDays)
{
    SetNow(m_D + 10 * 3600);
    // Taken first because an open free row would light the same badge, and the check after the
    // purchase could then not tell which of the two lit it.
    Buy(90201);  // the page's free row, taken for today
    m_Data->RefSecretShopRedPoint();
    EXPECT_FALSE(Lit(RedDotMgr::SecretShopTotal));
    Buy(Offers::Gems);  // 6: day 1 of the ladder
    EXPECT_TRUE(Lit(RedDotMgr::SecretShopTotal));
    m_Data->AddIapTotalDayReward(1);
    EXPECT_FALSE(m_Data->IsAllowIapTotalDayReward(1));
    EXPECT_FALSE(Lit(RedDotMgr::SecretShopTotal));

    // Puts the ladder at its last day, recorded today, without fifteen purchases. The next day
    // change must then start it over.
    Secret().IapTotal6Cnt = 15;
    Secret().IapTotalRecordTime = static_cast<int>(m_D);
    NewDayAt(m_D + Day + 60);
    EXPECT_EQ(Secret().IapTotal6Cnt, 0);
    EXPECT_EQ(Secret().IapTotalRecordTime, 0);
    // Reward 1 was claimed above, so being allowed again shows that the restart clears the claims
    // along with the counter.
    EXPECT_TRUE(m_Data->IsAllowIapTotalDayReward(1));
}

TEST_F(DayRulesTest, FirstChargePaysOneDayPerDayChangeReachedAndOffersTheNextGift)
{
    m_Data->TryPopUpFirstChargeGift();
    ASSERT_EQ(m_Popups->windowQueue.size(), 1u);
    EXPECT_EQ(m_Popups->windowQueue.front().WindowName, DataMgrFirstCharge::UIFirstChargeName);
    // The first value passed to the window is the index of the offered row: 0 while nothing is
    // bought, 1 at the end of the test once the first gift is owned.
    EXPECT_EQ(m_Popups->windowQueue.front().UserDatas.Get<int>(0), 0);
    m_Popups->windowQueue.clear();

    SetNow(m_D + 10 * 3600);
    Buy(Offers::FirstGift);
    m_Popups->windowQueue.clear();
    m_Data->TrySendFirstChargeDailyRewards(ShopProps::FirstGift);  // the window asks for day 1
    // Read after day 1 is granted, so the differences below hold only what later days add.
    const Platform::BigInteger gold = Held(Props::Gold);
    EXPECT_TRUE(m_Data->DailyRewardsHasGot(ShopProps::FirstGift, 1));
    EXPECT_FALSE(m_Data->DailyRewardsHasGot(ShopProps::FirstGift, 2));
    // Empties the queue of day 1's rewards, so that the next reading holds day 2 alone.
    TakeQueuedRewards();

    // Days skipped: one day per day change reached, not the missed ones at once.
    NewDayAt(m_D + 5 * Day);
    EXPECT_TRUE(m_Data->DailyRewardsHasGot(ShopProps::FirstGift, 2));
    EXPECT_FALSE(m_Data->DailyRewardsHasGot(ShopProps::FirstGift, 3));
    const auto day2 = TakeQueuedRewards();
    ASSERT_EQ(day2.size(), 1u);
    ASSERT_EQ(day2[0].size(), 1u);
    EXPECT_EQ(day2[0][0].first->Id, Props::Gem);
    EXPECT_EQ(day2[0][0].second, Platform::BigInteger(20));
    // The third and last day pays 300 gold. The change after it must leave the difference at 300.
    NewDayAt(m_D + 6 * Day);
    EXPECT_EQ(Held(Props::Gold) - gold, Platform::BigInteger(300));
    NewDayAt(m_D + 7 * Day);
    EXPECT_EQ(Held(Props::Gold) - gold, Platform::BigInteger(300));  // three days only
    // Two day changes have passed since the queue was last emptied, but only day 3 queued a
    // reward.
    EXPECT_EQ(TakeQueuedRewards().size(), 1u);

    // The first gift is owned: the second row is offered.
    m_Data->TryPopUpFirstChargeGift();
    ASSERT_EQ(m_Popups->windowQueue.size(), 1u);
    EXPECT_EQ(m_Popups->windowQueue.front().UserDatas.Get<int>(0), 1);
}

// Spending of 34 reaches the tiers at 6 and 30 but not 98. Tier 30 is claimed by hand and tier 6
// is left for the mail, so both ways of granting are covered.
TEST_F(DayRulesTest, RechargeTiersLightWhenReachedAndAreGrantedOnceByClaimOrMail)
{
    SetNow(m_D + 10 * 3600);
    Buy(Offers::Gems, 5);  // 30
    Buy(Offers::Dear);     // 4: 34 in all
    m_Data->RefreshTotalRechargeRedDots();
    const auto dot = [&](int threshold) { return Lit(DataMgrTotalRecharge::GetTotalRechargeRewardsRedDotName(threshold)); };
    EXPECT_TRUE(dot(6));
    EXPECT_TRUE(dot(30));
    EXPECT_FALSE(dot(98));
    EXPECT_TRUE(Lit(RedDotMgr::ActivityTotalRechargeFreeItem));
    m_Popups->windowQueue.clear();
    m_Data->ReceiveTotalRechargeRewards(30);
    m_Data->ReceiveTotalRechargeRewards(30);
    // The repeated claim grants nothing: two calls, one queued reward.
    EXPECT_EQ(TakeQueuedRewards().size(), 1u);
    EXPECT_TRUE(dot(6));
    EXPECT_FALSE(dot(30));

    const Platform::BigInteger gems = Held(Props::Gem);
    m_Data->GetTotalRechargeFreeItem();
    m_Data->GetTotalRechargeFreeItem();
    EXPECT_EQ(Held(Props::Gem) - gems, Platform::BigInteger(20));
    EXPECT_FALSE(Lit(RedDotMgr::ActivityTotalRechargeFreeItem));
    NewDayAt(m_D + Day + 60);
    EXPECT_TRUE(Lit(RedDotMgr::ActivityTotalRechargeFreeItem));

    // After the end the next load mails the reached tier left, once.
    std::vector<int> mailed;
    Platform::ListenerGroup group;
    // Notes the number of rewards in each mail, so the list shows both how many mails were sent
    // and how full each was.
    group.Add<SendClientMailEvent>([&](SendClientMailEvent& m) { mailed.push_back(static_cast<int>(m.MailData->Rewards->size())); });
    SetNow(m_Data->GetActivityTotalRechargeEndTimeStamp() + 1);
    m_Data->CheckReissueTotalRecharge();
    m_Data->CheckReissueTotalRecharge();
    // One mail with one reward: tier 6. Tier 30 was claimed already, tier 98 was not reached, and
    // the second check finds tier 6 marked as received.
    EXPECT_EQ(mailed, std::vector<int>{1});
    EXPECT_TRUE(m_Data->IsReceivedTotalRechargeRewards(6));
    EXPECT_FALSE(m_Data->IsReceivedTotalRechargeRewards(98));
}

TEST_F(DayRulesTest, TheLoginGiftShowsOncePerCalendarDayAndTheChapterBadgeUntilClaimed)
{
    SetNow(m_D + Day - 60);  // 23:59
    EXPECT_TRUE(m_Data->IsShowDaily7());
    m_Data->RecordDaily7();
    EXPECT_FALSE(m_Data->IsShowDaily7());
    SetNow(m_D + Day + 60);  // 00:01
    EXPECT_TRUE(m_Data->IsShowDaily7());
    m_Data->RecordDaily7();
    // Two records only two minutes apart, since midnight lies between them.
    EXPECT_EQ(Record().Daily7->size(), 2u);

    m_Data->CheckChapterGiftRedPoint();
    EXPECT_FALSE(Lit(RedDotMgr::ChapterGift));
    Record().MaxMainStageId = 50;
    // Writing the stage straight into the record does not touch the badge, so it is computed again
    // here. The claims below refresh it on their own.
    m_Data->CheckChapterGiftRedPoint();
    EXPECT_TRUE(Lit(RedDotMgr::ChapterGift));
    m_Data->RecordChapterGiftData(5);
    EXPECT_TRUE(Lit(RedDotMgr::ChapterGift));  // stage 50 is still unclaimed
    m_Data->RecordChapterGiftData(50);
    EXPECT_TRUE(m_Data->IsRecChapterGiftData(50));
    EXPECT_FALSE(Lit(RedDotMgr::ChapterGift));
}

}  // namespace
}  // namespace Ostrand::Game
