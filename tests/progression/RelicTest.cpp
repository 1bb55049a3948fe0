/*
 * Follows relics from the draw through enhancement and use to their description text and the
 * repair of a stored record. The fixture turns the relic events and the relic ranking score into
 * short strings in one list, so a case can check what was sent and in which order. Take hands that
 * list over and empties it, so a later check sees just what came after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProgressionFixture.h"
#include "config/relic/CfgRelic.h"
#include "core/events/GrowthEvents.h"
#include "core/events/ShopEvents.h"
#include "core/events/UIControlEvents.h"

namespace Ostrand::Game
{
namespace
{

using namespace Testing;
using Cfg::PropsType;
using Cfg::RelicClass;
using Platform::BigInteger;

// Default relics: ids 1 to 7, one free relic per class in class order, drawn for 50, 100, ... 350
// coins; owned effect 200 + 50 per level above 1, 2150 at the class top 30.
class RelicTest : public ProgressionTest
{
protected:
    void SetUp() override
    {
        // The listeners are added after the login, so whatever the login sends stays out of the
        // list.
        ProgressionTest::SetUp();
        group.Add<RelicUnlockedEvent>([this](RelicUnlockedEvent& m) { seen.push_back("unlocked " + std::to_string(m.Id)); });
        group.Add<RelicEnhancedEvent>(
            [this](RelicEnhancedEvent& m) { seen.push_back("enhanced " + std::to_string(m.Level)); });
        group.Add<ChangeUsingRelicEvent>(
            [this](ChangeUsingRelicEvent& m)
            { seen.push_back("using " + std::to_string(m.Index) + ":" + std::to_string(m.Id)); });
        group.Add<RankingScoreHandleEvent>(
            [this](RankingScoreHandleEvent& m)
            {
                if (m.Type == Cfg::RankActivity::RelicScoreRank)
                    seen.push_back("rank +" + std::to_string(m.DeltaScore));
            });
    }
    // Adds to the coins held instead of setting them: 49 and then 1 make the 50 of the first draw.
    void Coins(int count) { m_Data->HandlePropsDelta(PropsType::RelicCoin, count, 0, false, PropsDeltaType::None); }
    BigInteger CoinsHeld() const { return m_Data->GetPropsNum(PropsType::RelicCoin, 0); }
    std::vector<std::string> Take() { return std::exchange(seen, {}); }

    Platform::ListenerGroup group;
    std::vector<std::string> seen;
};

TEST_F(RelicTest, DrawsFollowTheTableOrderUntilEveryFreeRelicIsOwned)
{
    EXPECT_EQ(m_Data->GetOwnedRelicCount(false), 0);
    EXPECT_EQ(m_Data->GetTotalRelicCount(false), 28);
    EXPECT_TRUE(m_Data->CheckRelicClassIsLocked(RelicClass::Stone));
    EXPECT_FALSE(Lit("RelicDraw"));
    Coins(49);
    m_Data->DrawNewRelic();  // 50 needed: the shortage tip, nothing else
    EXPECT_EQ(m_Data->GetOwnedRelicCount(true), 0);
    EXPECT_EQ(CoinsHeld(), 49);
    Coins(1);
    EXPECT_TRUE(Lit("RelicDraw"));

    // The log starts after the coins were given, because Coins uses the reason None too; the one
    // None record counted below is the relic's own.
    SpendingLog spending;
    m_Data->DrawNewRelic();
    EXPECT_TRUE(m_Data->IsRelicOwned(1));
    EXPECT_FALSE(m_Data->CheckRelicClassIsLocked(RelicClass::Stone));
    EXPECT_EQ(CoinsHeld(), 0);
    EXPECT_EQ(m_Data->RelicStats.ToString(), "200");
    EXPECT_EQ(Take(), std::vector<std::string>{"unlocked 1"});
    // The coins are a spending; the relic itself a gain without a spending reason.
    EXPECT_EQ(spending.Count(PropsDeltaType::Cost_RelicDraw), 1);
    EXPECT_EQ(spending.Count(PropsDeltaType::None), 1);
    EXPECT_EQ(m_Data->GetNextRelicCost(), 100);

    // Relic n costs 50 x n and the first is already paid: 1350 for relics 2 to 7 and 18900 for 8
    // to 28, so 20250 in all.
    int rest = 100 + 150 + 200 + 250 + 300 + 350;
    for (int id = 8; id <= 28; ++id)
    {
        rest += 50 * id;
    }
    Coins(rest);
    // One draw more than the 27 relics left. The last finds nothing to draw and must not disturb
    // the coins or the count.
    for (int i = 0; i < 28; ++i)
    {
        m_Data->DrawNewRelic();
    }
    EXPECT_EQ(m_Data->GetOwnedRelicCount(false), m_Data->GetTotalRelicCount(false));
    EXPECT_EQ(CoinsHeld(), 0);
    EXPECT_FALSE(Lit("RelicDraw"));
    // All 28 relics at level 1, with 200 from each.
    EXPECT_EQ(m_Data->RelicStats.ToString(), "5600");
}

TEST_F(RelicTest, EnhancingReachesTheClassTopWhereTheMaxOwnedEffectCounts)
{
    m_Data->ObtainNewRelic(1);
    // Drops the strings of the new relic, so the list compared below holds the enhancements alone.
    Take();
    // Two levels below the top, so the first enhancement still follows the per-level formula and
    // the second reaches the top.
    Record().RelicData->RelicLevel[1] = 28;
    Coins(1000000);
    EXPECT_TRUE(Lit("RelicItem_Stone_1"));
    SpendingLog spending;
    m_Data->EnhanceRelic(1);
    EXPECT_EQ(m_Data->RelicStats.ToString(), "1600");  // 200 + 28 x 50
    m_Data->EnhanceRelic(1);
    EXPECT_EQ(m_Data->GetRelicLevel(1), 30);
    EXPECT_EQ(m_Data->RelicStats.ToString(), "2150");  // not 1650
    // The enhancement is announced before its ranking point, and a step is worth one point
    // whatever the level.
    EXPECT_EQ(Take(), (std::vector<std::string>{"enhanced 29", "rank +1", "enhanced 30", "rank +1"}));
    EXPECT_EQ(spending.Count(PropsDeltaType::Cost_RelicUpgrade), 2);
    EXPECT_FALSE(m_Data->CanRelicDoEnhance(1));
    EXPECT_FALSE(Lit("RelicItem_Stone_1"));
    // At the top a further call must be refused before it pays, so both the coins and the level
    // are compared.
    const BigInteger coins = CoinsHeld();
    m_Data->EnhanceRelic(1);
    EXPECT_EQ(CoinsHeld(), coins);
    EXPECT_EQ(m_Data->GetRelicLevel(1), 30);
}

TEST_F(RelicTest, OneRelicPerClassIsInUseAndUnknownIdsAreRefused)
{
    // The player has not obtained relic 3 here; a row in the table is enough to put it in use.
    m_Data->SetUsingRelicId(3);
    EXPECT_EQ(m_Data->GetUsingRelicId(static_cast<int>(RelicClass::MagicLamp)), 3);
    m_Data->SetUsingRelicId(999);
    EXPECT_EQ(Take(), std::vector<std::string>{"using 2:3"});
    // One slot per class, indexed by the class value, with 0 for a class that has no relic in use.
    // The unknown id 999 changed no slot and sent no event.
    EXPECT_EQ(Record().RelicData->UsingRelicIds, (std::vector<int>{0, 0, 3, 0, 0, 0, 0}));
}

TEST_F(RelicTest, DescriptionsFormatTheLevelParameterByType)
{
    struct Case
    {
        Cfg::RelicType type;
        std::int64_t p0;
        // The end of the expected text; no value means that the type gives no description at all.
        std::optional<std::string> tail;
    };
    // Two scales are at work. Percent types divide by 100, so 1250 reads 12.5% and -1500 loses its
    // sign, while SlimeMask cuts 12.99 to 12. The others divide by 10000: Pottery cuts 2.5 to 2
    // and PearlNecklace keeps two decimals. Topaz leaves the placeholder as it is.
    const std::vector<Case> cases = {
        {Cfg::RelicType::SlimeMucin, -1500, "15%"},
        {Cfg::RelicType::MessageInABottle, 2500, "0.25"},
        {Cfg::RelicType::Pottery, 25000, "2"},
        {Cfg::RelicType::Opal, -15000, "-1"},  // toward zero
        {Cfg::RelicType::Ruby, 1250, "12.5%"},
        {Cfg::RelicType::SlimeMask, 1299, "12%"},
        {Cfg::RelicType::HotSeat, 2500, "0.25"},
        {Cfg::RelicType::PearlNecklace, 30000, "3.00"},
        {Cfg::RelicType::Topaz, 1234, "{0}"},
        {static_cast<Cfg::RelicType>(28), 1, std::nullopt},
    };
    for (const Case& c : cases)
    {
        Cfg::Relic::CfgRelic cfg;
        cfg.Id = 1;
        cfg.Desc = 157001;  // "… {0}"
        cfg.Type = c.type;
        cfg.GradeParams.resize(1);
        cfg.GradeParams[0].Base = c.p0;
        cfg.GradeParams[0].Grade = 1;
        const auto text = m_Data->GetRelicDesc(cfg);
        // Has to stop the case on a mismatch, since the comparison below dereferences the expected
        // tail whenever there is a text.
        ASSERT_EQ(text.has_value(), c.tail.has_value()) << static_cast<int>(c.type);
        if (text)
        {
            EXPECT_TRUE(text->ends_with(*c.tail)) << *text;
        }
    }
}

TEST_F(RelicTest, LoginRepairGrantsAMissingPropCopy)
{
    // A level without the matching prop, the state the repair looks for.
    Record().RelicData->RelicLevel[2] = 4;
    m_Data->RefreshRelicLevelData();
    EXPECT_EQ(m_Data->GetPropsNum(PropsType::Relic, 2), 1);
    // A second run finds the copy in place and must not add another. The level stays 4 throughout,
    // so the repair does not treat the relic as newly gained.
    m_Data->RefreshRelicLevelData();
    EXPECT_EQ(m_Data->GetPropsNum(PropsType::Relic, 2), 1);
    EXPECT_EQ(m_Data->GetRelicLevel(2), 4);
}

}  // namespace
}  // namespace Ostrand::Game
