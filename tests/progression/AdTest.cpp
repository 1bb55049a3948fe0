/*
 * Tests how ad views are counted and what they bring: waiting times, timed blessings, the VIP
 * level and free wheel spins. The fixture rewrites the ad, VIP and common tables with round
 * numbers, so most expected results can be worked out from EditTables. Views go in through
 * AddAdCount or an event, and the tests read back both GetAd's answers and the maps kept in the
 * record. Reading is not always passive: with the automatic blessing on, GetAd itself counts a
 * view.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ProgressionFixture.h"
#include "config/global/CfgAdVip.h"
#include "config/global/CfgCommon.h"
#include "config/output/CfgAdConfig.h"
#include "core/events/ShopEvents.h"
#include "core/events/StatsEvents.h"
#include "core/util/TimeHelper.h"

namespace Ostrand::Game
{
namespace
{

using namespace Testing;
using Cfg::AdType;
using Cfg::Output::CfgAdConfig;

// Row ids of the ad table, which are also the keys of SeeTimes, SeeDays and SeeTotals. Tests mix
// them with AdType values, so the row found for a type must be the one with the matching id.
constexpr int EquipAd = 1;
constexpr int GoldBlessing = 4;
constexpr int AtkBlessing = 5;
constexpr int WheelAd = 7;

// Builds the message without sending it, for tests that call the handler directly.
BattleBufferEvent Blessing(AdType type, int addition)
{
    BattleBufferEvent message;
    message.AdType = type;
    message.Addition = addition;
    return message;
}

struct AdState
{
    bool found = false;
    const CfgAdConfig* cfg = nullptr;
    // They start at -1 so that an expected 0 proves GetAd wrote them, even when it answers false.
    int day = -1, total = -1, next = -1;
};

// The default data with ads, VIP levels and blessing settings a test can reason about.
class AdTest : public ProgressionTest
{
protected:
    void EditTables(Cfg::TableFiles& files) override
    {
        auto ads = DefaultRows<CfgAdConfig>("output_tbadconfig");
        // No configuration of the mine's drill.
        std::erase_if(ads, [](const CfgAdConfig& row) { return row.AdType == AdType::MineDrill; });
        for (CfgAdConfig& row : ads)
        {
            if (row.Id == EquipAd)
            {
                // The two waits differ so that a test can tell the first view, 30 seconds, from
                // later ones, 600.
                row.AdTime = 600;
                row.AdFirstFreeTime = 30;
                row.DayFreeCnt = 0;
                row.AdTimesLimit = 0;
            }
            if (row.Id == WheelAd)
            {
                row.DayFreeCnt = 2;
                row.AdTime = 60;
            }
            if (row.AdType == AdType::BattleBuffGold || row.AdType == AdType::BattleBuffAtk ||
                row.AdType == AdType::BattleBuffCd)
            {
                row.AdTime = 600;
                row.AdRewards.clear();
                // Steps 1 to 3 ask for 5 views each, so the top step is reached at 5 + 5 + 5 = 15.
                // Step 4 asks for none, as no step lies above it.
                for (int level = 1; level <= 4; ++level)
                {
                    Cfg::GradeReward step;
                    step.Level = level;
                    step.Exp = level < 4 ? 5 : 0;
                    step.RewardNum = level * 100;
                    row.AdRewards.push_back(step);
                }
            }
        }
        TestCfg::WriteTable<Cfg::Output::TbAdConfig>(files, ads);

        auto vip = [](int id, int exp, Cfg::StatsType t1, int a1, Cfg::StatsType t2, int a2)
        {
            Cfg::Global::CfgAdVip row;
            row.Id = id;
            row.Exp = exp;
            row.StatsType1 = t1;
            row.Addition1 = a1;
            row.StatsType2 = t2;
            row.Addition2 = a2;
            return row;
        };
        using Cfg::StatsType;
        // Level 1 takes one view to leave and level 2 one more, so 0, 1 and 2 views mean levels 1,
        // 2 and 3.
        TestCfg::WriteTable<Cfg::Global::TbAdVip>(
            files, {vip(1, 1, StatsType::ATK, 500, StatsType::HP, 300),
                    vip(2, 1, StatsType::ATK, 100, StatsType::ATK, 200),
                    vip(3, 0, StatsType::HP, 100, StatsType::MS, 200)});

        auto common = DefaultRows<Cfg::Global::CfgCommon>("global_tbcommon");
        // Row 0 is edited below, so an empty table has to stop the edit here.
        ASSERT_EQ(common.size(), 1u);
        // The lists are indexed differently. Time additions are percentages by pack: pack 1 adds
        // 20 %. High additions go by blessing, in the order Gold, Atk, Cd.
        common[0].AdBuffTimeAddition = {50, 20, 10};
        common[0].AdBuffCostGemSub = {50, 50, 50};
        common[0].AdBuffHighAddition = {1000, 2000, 3000};
        common[0].AdBuffProp.Num = 5;
        TestCfg::WriteTable<Cfg::Global::TbCommon>(files, common);
    }

    AdState Get(int id)
    {
        AdState s;
        s.found = m_Data->GetAd(id, s.cfg, s.day, s.total, s.next);
        return s;
    }
    AdState Get(AdType type)
    {
        AdState s;
        s.found = m_Data->GetAd(type, s.cfg, s.day, s.total, s.next);
        return s;
    }
    // Owns the blessing pack 0, 1 or 2 (the shop items 3001-3003 of the default data).
    void OwnPack(int pack)
    {
        // The optional parts are created only where they are missing, because emplace replaces
        // what is there and would drop a pack owned before.
        auto& shop = Record().ShopData ? *Record().ShopData : Record().ShopData.emplace();
        if (!shop.Shops)
        {
            shop.Shops.emplace();
        }
        (*shop.Shops)[3001 + pack] = 1;
    }
    AdData& Ads() { return *Record().AdData; }
    static std::int64_t Now() { return TimeHelper::GetTimeStamp(); }
};

TEST_F(AdTest, TheFirstViewWaitsItsFirstFreeTimeAndAnOrdinaryAdIsNotCountedToday)
{
    ASSERT_TRUE(m_Data->AddAdCount(AdType::ShopEquip, false));
    // SeeTimes keeps the moment when the wait ends, while GetAd's `next` gives the seconds left:
    // Now() + 600 here reads as 600 there.
    EXPECT_EQ((*Ads().SeeTimes)[EquipAd], Now() + 30);
    EXPECT_TRUE(m_Data->AddAdCount(EquipAd, false));
    EXPECT_EQ((*Ads().SeeTimes)[EquipAd], Now() + 600);
    const AdState s = Get(EquipAd);
    EXPECT_TRUE(s.found);
    EXPECT_EQ(s.day, 0);
    EXPECT_EQ(s.total, 2);
    EXPECT_EQ(s.next, 600);
    EXPECT_FALSE(Ads().SeeDays->contains(EquipAd));
}

TEST_F(AdTest, AnAdWithoutConfigurationAnswersFalseAndCountsNothing)
{
    const AdState s = Get(AdType::MineDrill);
    EXPECT_FALSE(s.found);
    EXPECT_EQ(s.cfg, nullptr);
    EXPECT_EQ(s.day + s.total + s.next, 0);
    EXPECT_FALSE(Get(9999).found);
    EXPECT_FALSE(m_Data->AddAdCount(AdType::MineDrill, false));
    EXPECT_FALSE(m_Data->AddAdCount(9999, true));
    EXPECT_TRUE(Ads().SeeTotals->empty());
}

TEST_F(AdTest, RecountingARunningBlessingSetsItsTimeAgainNeverAdds)
{
    OwnPack(1);
    m_Data->AddAdCount(AdType::BattleBuffGold, false);
    // 600 seconds plus pack 1's 20 %, which is 120. Counting again gives 720 once more and not
    // 1440.
    EXPECT_EQ(Get(GoldBlessing).next, 720);
    m_Data->AddAdCount(AdType::BattleBuffGold, false);
    const AdState s = Get(GoldBlessing);
    EXPECT_EQ(s.next, 720);
    // A blessing is counted today whatever its daily settings.
    EXPECT_EQ(s.day, 2);
    EXPECT_EQ(m_Data->GetAdBuffExp(), 2);
    EXPECT_EQ(m_Data->GetAdBuffFreeCnt(), 0);
}

TEST_F(AdTest, TheDayResetClearsOnlyTheTimersOfAdsCountedToday)
{
    m_Data->AddAdCount(AdType::BattleBuffGold, false);
    // Watched on an earlier day: a timer and no count today.
    (*Ads().SeeTimes)[AtkBlessing] = 300;
    // Gold has an entry in SeeDays, so its timer goes while its total stays. Atk has a timer but
    // no such entry and keeps it.
    m_Data->DayAdReset();
    EXPECT_EQ(Get(GoldBlessing).next, 0);
    EXPECT_EQ(Get(GoldBlessing).total, 1);
    EXPECT_EQ(Get(AtkBlessing).next, 300);
    EXPECT_TRUE(Ads().SeeDays->empty());
}

TEST_F(AdTest, TheAutomaticBlessingRenewsAnExpiredBlessingWhenRead)
{
    // With this flag a read can write: the first Get finds no running blessing and counts a view.
    // The reads after it find 600 seconds left and leave day and total at 1.
    m_Data->IsBuyAutoBlessing = true;
    const int before = Ads().AllSeeAdCnt;
    const AdState s = Get(AdType::BattleBuffAtk);
    EXPECT_EQ(s.next, 600);
    EXPECT_EQ(Get(AtkBlessing).day, 1);
    EXPECT_EQ(Get(AtkBlessing).total, 1);
    EXPECT_EQ(Ads().AllSeeAdCnt, before + 1);
    // Running now: a further read renews nothing.
    Get(AtkBlessing);
    EXPECT_EQ(Get(AtkBlessing).total, 1);
}

TEST_F(AdTest, TheVipLevelFillsTheAttackAndHpRatiosAndTheSecondWriteWins)
{
    struct Case
    {
        int ads;
        int level;
        int atk, hp;
    };
    // Level 2 names ATK twice: its second ratio stays. Level 3 names MS second: it goes to ATK.
    for (const Case c : {Case{0, 1, 500, 300}, Case{1, 2, 200, 300}, Case{2, 3, 200, 100}})
    {
        // The cases share one data object and must keep their order: level 2 names no HP ratio, so
        // the 300 expected there is the one level 1 set.
        Ads().AllSeeAdCnt = c.ads;
        m_Data->RefAdLevelAddition();
        EXPECT_EQ(m_Data->cacheAdLv, c.level);
        EXPECT_EQ(m_Data->AdVipAtkStats, c.atk) << c.ads;
        EXPECT_EQ(m_Data->AdVipHpStats, c.hp) << c.ads;
    }
}

TEST_F(AdTest, AnAdRewardThatRaisesTheVipLevelMovesThePower)
{
    Ads().AllSeeAdCnt = 0;
    // The ratios are ten-thousandths. On a base ATK of 1000, these 990 and 10 from elsewhere, 500
    // adds 50 and 200 adds 20.
    m_Data->EuipmentsStats[Cfg::StatsType::ATK] = 990;  // ATK 1050 at level 1, 1020 at level 2
    m_Data->RefAdLevelAddition();
    // Brings the power up to date for level 1 before the listener is added, so that the one change
    // counted below comes from the reward.
    AdStatsUpdateEvent::SendEventMessage();
    int changes = 0;
    Platform::ListenerGroup group;
    group.Add<FightPowerChangeEvent>([&](FightPowerChangeEvent&) { ++changes; });
    AdRewardEvent::SendEventMessage(AdType::ShopEquip);
    EXPECT_EQ(Ads().AllSeeAdCnt, 1);
    EXPECT_EQ(m_Data->cacheAdLv, 2);
    EXPECT_EQ(changes, 1);
}

TEST_F(AdTest, BlessingReportsFillTheirCachesWithPackTwoExtraOnlyWhileRunning)
{
    int statEvents = 0;
    Platform::ListenerGroup group;
    group.Add<AdStatsUpdateEvent>([&](AdStatsUpdateEvent&) { ++statEvents; });
    m_Data->OnBattleBufferEvent(Blessing(AdType::BattleBuffAtk, 300));
    EXPECT_EQ(m_Data->AdBufferAtkStats, 300);
    OwnPack(2);
    struct Case
    {
        AdType type;
        int addition;
        // A reference, so that the comparison reads the cache after the event and not its value
        // when the table was built.
        const Platform::BigInteger& cache;
        int value;
    };
    // Pack 2 adds the high addition of the blessing in question: 300 + 1000, 300 + 2000 and 300 +
    // 3000. An addition of 0 means the blessing is not running, so it gets no extra and the cache
    // falls to 0.
    for (const Case& c : {Case{AdType::BattleBuffGold, 300, m_Data->AdBufferGoldStats, 1300},
                          Case{AdType::BattleBuffAtk, 300, m_Data->AdBufferAtkStats, 2300},
                          Case{AdType::BattleBuffCd, 300, m_Data->AdBufferCdStats, 3300},
                          Case{AdType::BattleBuffGold, 0, m_Data->AdBufferGoldStats, 0}})
    {
        BattleBufferEvent::SendEventMessage(c.type, c.addition);
        EXPECT_EQ(c.cache, c.value) << Cfg::EnumToString(c.type) << " " << c.addition;
    }
    // Another type moves no cache but is still reported.
    m_Data->OnBattleBufferEvent(Blessing(AdType::ShopEquip, 500));
    // Two direct calls and four sent messages, each reported once.
    EXPECT_EQ(statEvents, 6);
}

TEST_F(AdTest, PackExtensionsAndGemDiscountsRoundHalvesToEven)
{
    EXPECT_EQ(m_Data->GetAdBuffAdditionTime(600), 0);
    EXPECT_EQ(m_Data->GetAdBuffCostGem(), 0);
    OwnPack(0);
    EXPECT_EQ(m_Data->GetAdBuffFreeCnt(), 1);
    EXPECT_TRUE(m_Data->IsBuyAdBuff3());
    // 50 % of 5 and of 7 seconds: 2.5 -> 2, 3.5 -> 4; 50 % of a 5-gem price -> 2.
    EXPECT_EQ(m_Data->GetAdBuffAdditionTime(5), 2);
    EXPECT_EQ(m_Data->GetAdBuffAdditionTime(7), 4);
    EXPECT_EQ(m_Data->GetAdBuffCostGem(), 2);
    // The best pack owned counts.
    OwnPack(1);
    // Best means the higher pack, not the higher percentage: pack 1's 20 % of 600 is 120, although
    // pack 0 would give 300.
    EXPECT_EQ(m_Data->GetAdBuffAdditionTime(600), 120);
}

TEST_F(AdTest, PackTwoClimbsEachBlessingUpToTenStepsOfItsLadder)
{
    // Without pack 2 the call does not even create an entry.
    m_Data->AdBuffLvAdd10();
    EXPECT_FALSE(Ads().SeeTotals->contains(GoldBlessing));
    OwnPack(2);
    (*Ads().SeeTotals)[AtkBlessing] = 15;  // the top step: skipped
    // Ten steps are allowed but the ladder ends after three, so Gold stops at 15.
    m_Data->AdBuffLvAdd10();
    // Step 1 needs 5 views and three steps lie above it.
    EXPECT_EQ((*Ads().SeeTotals)[GoldBlessing], 15);
    EXPECT_EQ((*Ads().SeeTotals)[AtkBlessing], 15);
}

TEST_F(AdTest, TheWheelLightsWhileAFreeSpinIsDueAndItsCountNeverGoesNegative)
{
    // Two free spins a day, a minute apart.
    EXPECT_EQ(m_Data->GetTurntableCnt(), 2);
    m_Data->RefAdRedPoint();
    EXPECT_FALSE(Lit(RedDotMgr::Turntable));  // still locked
    Record().MaxMainStageId = 13;             // the wheel opens here
    m_Data->RefAdRedPoint();
    EXPECT_TRUE(Lit(RedDotMgr::Turntable));
    // Counting the view updates the light by itself, so no RefAdRedPoint call is needed after it.
    m_Data->AddAdCount(AdType::LotteryTurntable, false);
    EXPECT_FALSE(Lit(RedDotMgr::Turntable));
    EXPECT_EQ(m_Data->GetTurntableCnt(), 1);
    // The re-check armed for the next spin lights it when the minute has passed.
    Steps(50, 1.0);
    EXPECT_FALSE(Lit(RedDotMgr::Turntable));
    // 50 + 12 = 62 seconds, just past the 60 of the wheel's wait.
    Steps(12, 1.0);
    EXPECT_TRUE(Lit(RedDotMgr::Turntable));
    m_Data->AddAdCount(AdType::LotteryTurntable, false);
    Steps(70, 1.0);
    // The wait is over here too, but both free spins of the day are used.
    EXPECT_FALSE(Lit(RedDotMgr::Turntable));
    EXPECT_EQ(m_Data->GetTurntableCnt(), 0);
    (*Ads().SeeDays)[WheelAd] = 5;
    // 2 - 5 would be -3, and the count stops at 0.
    EXPECT_EQ(m_Data->GetTurntableCnt(), 0);
}

TEST_F(AdTest, TheRemoveAdsOfferIsOwnedWhenItsPurchaseTimeIsKept)
{
    EXPECT_FALSE(m_Data->CheckShopRemoveAd());
    // The presence of the entry decides, not its value: a purchase time of 0 still means owned.
    Record().ShopData.emplace().ShopTimes.emplace()[1030] = 0;
    EXPECT_TRUE(m_Data->CheckShopRemoveAd());
}

}  // namespace
}  // namespace Ostrand::Game
