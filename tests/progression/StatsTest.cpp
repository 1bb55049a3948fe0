/*
 * Checks how the stat caches in DataMgr combine into final values, and how those values make up
 * the fight power. The tests write the caches directly, then ask GetFinalStatsValue or
 * GetFightPower for a number, or send a stat event. Such an event makes the manager recompute the
 * power, rewrite the texts in the record and announce a difference through FightPowerChangeEvent.
 * Ratios count in ten-thousandths, so 5000 adds half. Writing a cache sends no event, so
 * finalPower and the record stay as they were until an event, InitStats or InitAd runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProgressionFixture.h"
#include "core/events/GrowthEvents.h"
#include "core/events/StatsEvents.h"

namespace Ostrand::Game
{
namespace
{

using namespace Testing;
using Cfg::StatsType;
using Platform::BigInteger;

// Default starting stats: ATK 10, HP 200, CHC 500, CHD 15000, ASPD 10000, CG 10000, SkillTime 10000.
class StatsTest : public ProgressionTest
{
protected:
    // Only assigns, so finalPower and the record's texts keep their former values afterwards. A
    // new cache that feeds a stat has to be added here too, or its value carries over from one
    // table case to the next.
    void Clear()
    {
        DataMgr& d = *m_Data;
        d.EuipmentsStats.clear();
        d.EquipAtkStats = d.EquipHpStats = d.SkillAtkStatsEnhance = d.PetAtkStats = 0;
        d.AdVipAtkStats = d.AdVipHpStats = d.AdBufferAtkStats = d.AdBufferGoldStats = d.AdBufferCdStats = 0;
        d.RelicStats = 0;
        d.LeaderOwnedEffectStats.clear();
        d.PictorialBookRatioStats.clear();
        d.PictorialBookValueStats.clear();
        d.ReSearchRatioStats.clear();
        d.ReSearchValueStats.clear();
        d.MasteryCommonStats.clear();
        d.TraitRatioAddition.clear();
        d.TraitValueAddition.clear();
        d.TraitEffectRatioAddition.clear();
    }
};

// With no bonus a stat equals its base, except CG: its last division is by 1000 instead of 10000,
// so 10000 comes out as 100000.
TEST_F(StatsTest, EmptyCachesGiveTheStartingStatsAndTheGoldRateTenTimesIt)
{
    Clear();
    struct Case
    {
        StatsType type;
        const char* value;
    };
    for (const Case c : {Case{StatsType::ATK, "10"}, Case{StatsType::HP, "200"}, Case{StatsType::CHD, "15000"},
                         Case{StatsType::CG, "100000"}, Case{StatsType::SkillTime, "10000"},
                         Case{StatsType::ASPD, "10000"}, Case{StatsType::TS, "0"}, Case{StatsType::ATKPet, "0"},
                         // Read from their own caches only, whatever the base.
                         Case{StatsType::ResearchTime, "0"}, Case{StatsType::PickaxeMax, "0"},
                         Case{StatsType::ExpBonus, "0"}, Case{StatsType::BattleTimeLimit, "0"},
                         Case{StatsType::SkillHPR, "0"}})
    {
        EXPECT_EQ(m_Data->GetFinalStatsValue(c.type).ToString(), c.value) << Cfg::EnumToString(c.type);
    }
}

// Each case sets some caches over the default base and expects the final value; the comments show the
// wrong answers the rules must not give.
TEST_F(StatsTest, FactorsMultiplyBeforeOneTruncatingDivisionAndFlatTermsComeAfter)
{
    struct Case
    {
        const char* name;
        StatsType type;
        std::function<void(DataMgr&)> set;
        // Null marks the one result too long to write out; the loop builds that string itself.
        const char* value;
    };
    // The cases whose caches fit on one line work the same way. CG: 10000 x 1.5 x 10 = 150000.
    // SkillTime subtracts the blessing: 10000 - 2000 leaves 8000, and a negative blessing
    // lengthens the time, here to 2^63, one more than a signed 64-bit integer holds. The huge
    // equipment ratio gives 10 x 9223372036854780807 / 10000, cut to 9223372036854780.
    const std::vector<Case> cases = {
        {"ATK ad bonus is one factor of VIP plus blessing (two factors: 136)", StatsType::ATK,
         [](DataMgr& d)
         {
             // Base 10 + 90 = 100, then 100 x 1.5 x 1.2 x 0.75 = 135. With VIP and blessing as
             // separate factors, 1.1 x 1.1 = 1.21 would give 136.125. The negative relic ratio
             // lowers the result.
             d.EuipmentsStats[StatsType::ATK] = 90;
             d.EquipAtkStats = 5000;
             d.AdVipAtkStats = 1000;
             d.AdBufferAtkStats = 1000;
             d.RelicStats = -2500;
         },
         "135"},
        {"ATK flat terms after the division", StatsType::ATK,
         [](DataMgr& d)
         {
             // 100 x 1.5 = 150, then 7 + 3 are added unscaled. Adding them before the factor would
             // give 165.
             d.EuipmentsStats[StatsType::ATK] = 90;
             d.EquipAtkStats = 5000;
             d.TraitValueAddition[StatsType::ATK] = 7;
             d.PictorialBookValueStats[StatsType::ATK] = 3;
         },
         "160"},
        {"no division between factors (dividing each time: 1)", StatsType::ATK,
         [](DataMgr& d)
         {
             // The base falls to 1, and 1 x 1.5 x 1.5 = 2.25 is cut to 2. Cutting after each
             // factor would lose the half both times and stay at 1.
             d.EuipmentsStats[StatsType::ATK] = -9;
             d.EquipAtkStats = 5000;
             d.SkillAtkStatsEnhance = 5000;
         },
         "2"},
        {"negative values truncate toward zero (floor: -11)", StatsType::ATK,
         [](DataMgr& d)
         {
             // The base is 10 - 17 = -7, and -7 x 1.5 = -10.5.
             d.EuipmentsStats[StatsType::ATK] = -17;
             d.PetAtkStats = 5000;
         },
         "-10"},
        {"HP has its own VIP factor and every HP cache", StatsType::HP,
         [](DataMgr& d)
         {
             // 200 x 1.1 x 2 = 440, plus the flat 1. The 9000 in the ATK VIP cache is there to
             // show up if HP read the wrong one.
             d.AdVipHpStats = 1000;
             d.AdVipAtkStats = 9000;
             d.EquipHpStats = 10000;
             d.TraitValueAddition[StatsType::HP] = 1;
         },
         "441"},
        {"CHD adds the book's CHD flat (as a factor: 31500)", StatsType::CHD,
         [](DataMgr& d)
         {
             // 15000 x 2 = 30000, then the book's 500 is added as it stands.
             d.LeaderOwnedEffectStats[StatsType::CHD] = 10000;
             d.PictorialBookRatioStats[StatsType::CHD] = 500;
         },
         "30500"},
        {"CG's last division is by 1000", StatsType::CG, [](DataMgr& d) { d.AdBufferGoldStats = 5000; }, "150000"},
        {"SkillTime falls with the cooldown blessing", StatsType::SkillTime,
         [](DataMgr& d) { d.AdBufferCdStats = 2000; }, "8000"},
        {"a cooldown blessing at the word's edge", StatsType::SkillTime,
         [](DataMgr& d) { d.AdBufferCdStats = BigInteger::Parse("-9223372036854765808"); }, "9223372036854775808"},
        {"a ratio whose factor passes the word", StatsType::ATK,
         [](DataMgr& d) { d.EquipAtkStats = BigInteger::Parse("9223372036854770807"); }, "9223372036854780"},
        {"an ad sum past the word", StatsType::ATK,
         [](DataMgr& d)
         {
             // The two bonuses are summed before 10000 is added: 10 x 4611686018427397902 / 10000,
             // cut to a whole number.
             d.AdVipAtkStats = BigInteger::Parse("2305843009213693951");
             d.AdBufferAtkStats = BigInteger::Parse("2305843009213693951");
         },
         "4611686018427397"},
        {"SD adds the leader's SD flat", StatsType::SD,
         [](DataMgr& d)
         {
             // 10000 + 250 + 50 = 10300, whereas multiplying 10000 by both 1.025 and 1.005 would
             // give 10301.
             d.LeaderOwnedEffectStats[StatsType::SD] = 250;
             d.TraitRatioAddition[StatsType::SD] = 50;
         },
         "10300"},
        {"research time ignores the base", StatsType::ResearchTime,
         [](DataMgr& d)
         {
             // The 100 would show in the result if the equipment value counted; only the 7 from
             // the research ratio may come back.
             d.EuipmentsStats[StatsType::ResearchTime] = 100;
             d.ReSearchRatioStats[StatsType::ResearchTime] = 7;
         },
         "7"},
        {"an unknown stat number is its base", static_cast<StatsType>(99),
         [](DataMgr& d) { d.EuipmentsStats[static_cast<StatsType>(99)] = 5; }, "5"},
        {"values far beyond 64 bits stay exact", StatsType::ATK,
         [](DataMgr& d)
         {
             // The base is 10^300 + 10, and half as much again is 1.5 x 10^300 + 15. The final 15
             // survives only if no step rounds through a floating-point or 64-bit value.
             d.EuipmentsStats[StatsType::ATK] = BigInteger::Parse("1" + std::string(300, '0'));
             d.EquipAtkStats = 5000;
         },
         nullptr},
    };
    for (const Case& c : cases)
    {
        // Has to come before the case's own set, since the cases share one DataMgr.
        Clear();
        c.set(*m_Data);
        const std::string expected = c.value ? c.value : "15" + std::string(297, '0') + "15";
        EXPECT_EQ(m_Data->GetFinalStatsValue(c.type).ToString(), expected) << c.name;
    }
}

TEST_F(StatsTest, ThePowerTakesItsThreeDivisionsInOrderAndAddsHpLast)
{
    Clear();
    // 10 x 10000 x (100000000 + 500 x 15000) x 10000 / 10^16 = 10.75 -> 10, then + 200.
    EXPECT_EQ(m_Data->GetFightPower().ToString(), "210");
    // HP stays outside the product, so its 200 is unchanged and these two stats lift the remaining
    // part from 10 to 21.
    m_Data->EuipmentsStats[StatsType::DS] = 5000;
    m_Data->EuipmentsStats[StatsType::TS] = 5000;
    EXPECT_EQ(m_Data->GetFightPower().ToString(), "221");
}

TEST_F(StatsTest, AStatEventRefreshesThePowerAndTextsAndAnnouncesOnlyAChange)
{
    Clear();
    // Brings finalPower to the cleared state's 210 before the listener exists, so the later
    // difference is exactly 11 and this refresh is not counted.
    PetStatsUpdateEvent::SendEventMessage();
    std::vector<std::pair<std::string, std::string>> heard;
    Platform::ListenerGroup group;
    group.Add<FightPowerChangeEvent>([&](FightPowerChangeEvent& m)
                                     { heard.emplace_back(m.NewValue.ToString(), m.DeltaValue.ToString()); });

    // ATK doubles to 20, so the product is 20 x 1.075 = 21.5, cut to 21, and the power is 221.
    m_Data->PetAtkStats = 10000;
    PetStatsUpdateEvent::SendEventMessage();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], (std::pair<std::string, std::string>{"221", "11"}));
    EXPECT_EQ(m_Data->finalPower.ToString(), "221");
    EXPECT_EQ(Record().Power, "221");
    EXPECT_EQ(Record().StatsStrs.at(0), "20");
    EXPECT_EQ(Record().StatsStrs.at(static_cast<int>(StatsType::CHD)), "150%");

    // Unchanged power: the texts are written again, nothing is announced.
    Record().Power = "stale";
    TraitStatsUpdateEvent::SendEventMessage();
    EXPECT_EQ(Record().Power, "221");
    EXPECT_EQ(heard.size(), 1u);

    // A message that is no stat event changes nothing.
    m_Data->PetAtkStats = 0;
    Record().Power = "stale";
    // The pet bonus was taken away just before, so a refresh here would replace the stale text and
    // announce a fall from 221 to 210.
    m_Data->OnHandleFinalePowerMsg(FightPowerChangeEvent{});
    EXPECT_EQ(Record().Power, "stale");
    EXPECT_EQ(heard.size(), 1u);
}

// A refresh is seen only through the announcement, which needs a changed power. That is why the
// relic ratio flips before each message, whichever event is sent: the refresh reads all caches,
// not just the one its event is named after.
TEST_F(StatsTest, EachOfTheElevenStatEventsRefreshes)
{
    int refreshes = 0;
    Platform::ListenerGroup group;
    group.Add<FightPowerChangeEvent>([&](FightPowerChangeEvent&) { ++refreshes; });
    // The flag lives inside the lambda, and send captures the lambda by reference, so the state
    // carries on from one call to the next and the ratio alternates between 10000 and 0.
    auto toggle = [&, on = false]() mutable
    {
        on = !on;
        m_Data->RelicStats = on ? 10000 : 0;
    };
    auto send = [&](auto message)
    {
        toggle();
        decltype(message)::SendEventMessage();
    };
    send(CombineStatsUpdateEvent{});
    send(EuipStatsValueChange{});
    send(PetStatsUpdateEvent{});
    send(SkillStatsEnhanceUpdateEvent{});
    send(LeaderStatsEnhanceUpgrade{});
    send(AdStatsUpdateEvent{});
    send(BookStatsUpdateEvent{});
    send(ReSearchUpgradeEvent{});
    send(MasteryStatsUpdateEvent{});
    send(RelicStatsUpdateEvent{});
    send(TraitStatsUpdateEvent{});
    EXPECT_EQ(refreshes, 11);
}

// InitStats sets finalPower from the caches but neither announces it nor writes the record. The
// first later event therefore compares with a real power instead of reporting the whole of it as a
// gain.
TEST_F(StatsTest, TheStartTakesThePowerSilentlyAndKeepsTheStoredTexts)
{
    Clear();
    Record().Power = "stored";
    Record().StatsStrs.clear();
    int changes = 0;
    Platform::ListenerGroup group;
    group.Add<FightPowerChangeEvent>([&](FightPowerChangeEvent&) { ++changes; });
    m_Data->PetAtkStats = 10000;
    m_Data->InitStats();
    EXPECT_EQ(m_Data->finalPower.ToString(), "221");
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(Record().Power, "stored");
    EXPECT_TRUE(Record().StatsStrs.empty());
}

TEST_F(StatsTest, ANewRecordHoldsTheFirstLevelOfStatsWithoutAPrerequisite)
{
    // ATK and HP need nothing; HPR needs HP at level 5.
    EXPECT_EQ(Record().StatsLevel.at(StatsType::ATK), 1);
    EXPECT_EQ(Record().StatsLevel.at(StatsType::HP), 1);
    EXPECT_EQ(Record().StatsLevel.at(StatsType::HPR), 0);
}

TEST_F(StatsTest, TheLaunchPutsTheVipLevelOfEarlierAdsIntoThePower)
{
    // As a launch finds a record with five ads watched: the level is new to this run.
    Clear();
    Record().AdData->AllSeeAdCnt = 5;
    Record().AdData->SeeDays.reset();
    // The cached level must differ from the one the ad count gives, so that InitAd sees a rise
    // from 0 to 2 and fills both VIP caches, which Clear left at zero.
    m_Data->cacheAdLv = 0;
    m_Data->InitAd();
    EXPECT_EQ(m_Data->cacheAdLv, 2);
    EXPECT_EQ(m_Data->AdVipAtkStats.ToString(), "1000");
    EXPECT_EQ(m_Data->AdVipHpStats.ToString(), "1000");
    // ATK 11, HP 220: 11 x 1.075 = 11.825 -> 11, + 220.
    EXPECT_EQ(m_Data->finalPower.ToString(), "231");
    EXPECT_EQ(Record().Power, "231");
    // A map an old record lacks is added.
    EXPECT_TRUE(Record().AdData->SeeDays);
}

}  // namespace
}  // namespace Ostrand::Game
