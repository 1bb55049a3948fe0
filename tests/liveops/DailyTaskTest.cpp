// The daily and mine daily task lists: counters by counter key, claims, badges and the day change.
#include <gtest/gtest.h>

#include "TaskFixture.h"
#include "config/output/CfgAssignmentDay.h"
#include "core/events/BattleEvents.h"
#include "core/events/GrowthEvents.h"
#include "core/events/GuideTaskEvents.h"
#include "core/events/MineEvents.h"
#include "core/events/ShopEvents.h"
#include "liveops/DataMgrShop.h"

namespace Ostrand::Game
{
namespace
{

using namespace Testing;
using Cfg::StageType;
using Summon = ShopExpUpdateEvent::ShopSummonType;
using Counters = Platform::OrderedMap<int, int>;

// How a row is claimed, handed to DayRow by the sources below. A complete ByAd row gives the Ad
// badge, and a complete ByCard row lights the badge only while the card is held.
constexpr int Plain = 0;
constexpr int ByAd = 1;
constexpr int ByCard = 2;

class DailyTaskTest : public TaskTest
{
protected:
    // The tests lean on these ids and amounts: row 1 needs 2 coin passes, row 2 needs 3 kills, row
    // 4 needs 6 summon experience. Row 6 hangs on Diary7, which stays locked, so it is the hidden
    // row throughout.
    std::map<std::string, std::string> Sources() const override
    {
        return {{"output_tbassignmentday",
                 Source({DayRow(1, "Dungeon", 2, Plain, "Coin"), DayRow(2, "Enemy", 3), DayRow(3, "SeeAd", 1, ByAd),
                         DayRow(4, "ShopGet", 6, ByCard), DayRow(5, "DayTask", 1),
                         DayRow(6, "EnemyWave", 1, Plain, "Main", "Diary7")})},
                {"output_tbassignmentdaymine",
                 Source({DayRow(11, "MineTaskStart", 1), DayRow(12, "MineDepthStart", 5, ByCard),
                         DayRow(13, "UseBombStart", 1, ByAd)})},
                // Daily tasks and the mine open once the mine is one row deep; the diary never.
                {"global_tbsystemunlock", Unlocks({}, {"DailyQuest", "Mine"}, {"Diary7"})}};
    }

    // Hands out the record's own counters, so a test can write a state directly. Such a write
    // sends no event, and the badge has to be refreshed by hand afterwards.
    Counters& Daily() { return *Record().AssignmentDaily; }
    Counters& MineDaily() { return *Record().AssignmentMineDaily; }
    // The week card is held as an end time, here one hour after login. ShopData is created when
    // absent, since the badge test resets it for every case.
    void HoldWeekCard()
    {
        auto& shop = Record().ShopData ? *Record().ShopData : Record().ShopData.emplace();
        shop.ShopTimes.emplace()[DataMgrShop::WeekCardId] = static_cast<int>(m_LoginTime + 3600);
    }
    // The VIP card is held as a count in Shops, not as an end time like the week card.
    void HoldVipCard()
    {
        auto& shop = Record().ShopData ? *Record().ShopData : Record().ShopData.emplace();
        shop.Shops.emplace()[DataMgrShop::VipCardId] = 1;
    }
    static void Kill(StageType type = StageType::Main) { Battle::StageEnemyDead::SendEventMessage(type); }
    // Thirteen events in all. The Gem kill and the Gem wave are among them to show that only main
    // stages count for those keys.
    static void SendEveryDailyEvent()
    {
        Battle::StagePassedEvent::SendEventMessage(StageType::Main, 2, 2);
        Battle::StagePassedEvent::SendEventMessage(StageType::Coin, 1, 0);
        Times(3, [] { Kill(); });
        Kill(StageType::Gem);
        ShopExpUpdateEvent::SendEventMessage(Summon::Skill, 0, 2, 2);
        ShopExpUpdateEvent::SendEventMessage(Summon::Equipment, 0, 4, 4);
        Battle::StageWaveClearEvent::SendEventMessage(StageType::Main, 1);
        Battle::StageWaveClearEvent::SendEventMessage(StageType::Gem, 1);
        AdRewardEvent::SendEventMessage(Cfg::AdType{});
        AssignmentDailyReceiveEvent::SendEventMessage();
        ReSearchUpgradeEvent::SendEventMessage();
    }
};

TEST_F(DailyTaskTest, TheListenerCountsByKeyAndSavesAtOnceOnAStagePassOnly)
{
    Heard<AssignmentDailyChange> changes;
    SendEveryDailyEvent();
    // Daily tasks are locked: nothing is counted or announced.
    EXPECT_TRUE(Daily().empty());
    EXPECT_TRUE(changes.messages.empty());

    OpenGated();
    // Put to idle first, so the value read after each event comes from that event.
    m_Data->syncTimer = DataMgr::TimerIdle;
    ShopExpUpdateEvent::SendEventMessage(Summon::Pet, 0, 1, 1);
    // Other counts ride on a delayed save.
    EXPECT_GE(m_Data->syncTimer, 0.0f);
    Battle::StagePassedEvent::SendEventMessage(StageType::Main, 2, 2);
    EXPECT_EQ(m_Data->syncTimer, DataMgr::TimerNow);
    // The pet summon and the main pass above have already counted, and would otherwise be added to
    // the exact totals checked next.
    Daily().clear();
    changes.messages.clear();

    SendEveryDailyEvent();
    // Stage passes under 500 + stage type, the main stage too; kills and waves of main stages only;
    // summon experience of every kind together.
    EXPECT_EQ(Daily(), (Counters{{500, 1}, {502, 1}, {2, 3}, {3, 6}, {10, 1}, {9, 1}, {8, 1}}));
    // One announcement for each of the thirteen events sent, so it is heard even for the Gem kill,
    // which raises no counter.
    EXPECT_EQ(changes.messages.size(), 13u);
    // The coin row counts coin-dungeon passes only: main passes do not help it.
    EXPECT_EQ(Badge("AssignmentDay"), RedDotType::RedDot);
    // One coin pass of two leaves row 1 incomplete and therefore behind the completed rows. The
    // second pass completes it and moves it off the end.
    EXPECT_EQ(m_Data->GetAssignmentDailyList().back()->Id, 1);
    Battle::StagePassedEvent::SendEventMessage(StageType::Coin, 2, 0);
    EXPECT_NE(m_Data->GetAssignmentDailyList().back()->Id, 1);
}

TEST_F(DailyTaskTest, TheBadgePrefersAPlainClaimAndIgnoresCardRowsWithoutTheCard)
{
    OpenGated();
    // Counter keys by row: 502 is row 1, 2 is row 2, 9 is the ad row 3, 3 is the card row 4 and 10
    // is the hidden row 6. The last case stops one short on two rows, with 2 of 3 kills and 1 of 2
    // coin passes.
    struct Case
    {
        const char* name;
        Counters counters;
        std::vector<int> claimed;
        bool card;
        std::optional<RedDotType> badge;
    } cases[] = {
        {"nothing complete", {}, {}, false, std::nullopt},
        {"only the ad row", {{9, 1}}, {}, false, RedDotType::Ad},
        {"the ad row and a plain row", {{9, 1}, {2, 3}}, {}, false, RedDotType::RedDot},
        {"the card row without the card", {{3, 6}}, {}, false, std::nullopt},
        {"the card row with the card", {{3, 6}}, {}, true, RedDotType::RedDot},
        {"a claimed plain row beside the ad row", {{9, 1}, {2, 3}}, {2}, false, RedDotType::Ad},
        {"a row hidden by its condition", {{10, 1}}, {}, false, std::nullopt},
        {"short of the requirement", {{2, 2}, {502, 1}}, {}, false, std::nullopt},
    };
    for (const Case& c : cases)
    {
        // Counters, claims and card are all overwritten, so no case inherits anything from the one
        // before.
        Daily() = c.counters;
        *Record().AssignmentDailyReceives = c.claimed;
        Record().ShopData.reset();
        if (c.card)
        {
            HoldWeekCard();
        }
        m_Data->RefAssignmentDailyRedPoint();
        EXPECT_EQ(Badge("AssignmentDay"), c.badge) << c.name;
    }
}

TEST_F(DailyTaskTest, ClaimsHappenOncePerDayAndTheListPutsWhatIsLeftFirst)
{
    OpenGated();
    // Completes the ad row 3 and the plain row 2. Row 2 is then claimed, which leaves row 3 as the
    // only complete row to lead the list, with 2 at its end.
    Daily() = Counters{{9, 1}, {2, 3}};
    EXPECT_TRUE(m_Data->ReceiveAssignmentDaily(2));
    EXPECT_FALSE(m_Data->ReceiveAssignmentDaily(2));
    std::vector<int> ids;
    for (const auto* row : m_Data->GetAssignmentDailyList())
    {
        ids.push_back(row->Id);
    }
    // Unclaimed and complete, unclaimed in table order, then the claimed; the hidden row is left out.
    EXPECT_EQ(ids, (std::vector<int>{3, 1, 4, 5, 2}));
    EXPECT_TRUE(m_Data->IsShowDailyQuestIcon());
    for (int id : {1, 3, 4, 5})
    {
        EXPECT_TRUE(m_Data->ReceiveAssignmentDaily(id));
    }
    // The icon goes once the five visible rows are claimed. The hidden row 6 is still unclaimed
    // and does not hold it.
    EXPECT_FALSE(m_Data->IsShowDailyQuestIcon());
}

TEST_F(DailyTaskTest, TheDayChangeStartsBothListsOverAndRefreshesTheirBadges)
{
    OpenGated();
    // Three kills complete row 2 and one mine claim completes row 11, so both badges are lit and
    // their going out later can be seen.
    Times(3, [] { Kill(); });
    MineTaskRecEvent::SendEventMessage();
    EXPECT_TRUE(m_Data->ReceiveAssignmentDaily(5));
    EXPECT_EQ(Badge("AssignmentDay"), RedDotType::RedDot);
    EXPECT_EQ(Badge("MineTaskDay"), RedDotType::RedDot);

    // Still the same day at 23:59 on the day clock.
    SetNow(DayClock(2024, 3, 6, 23, 59));
    m_Data->LoginCheck();
    EXPECT_FALSE(Daily().empty());

    // Two minutes later the date differs, and that is what clears the lists; no full 24 hours need
    // to have passed.
    SetNow(DayClock(2024, 3, 7, 0, 1));
    m_Data->LoginCheck();
    EXPECT_TRUE(Daily().empty());
    EXPECT_TRUE(Record().AssignmentDailyReceives->empty());
    EXPECT_TRUE(MineDaily().empty());
    EXPECT_TRUE(Record().AssignmentMineDailyReceives->empty());
    EXPECT_EQ(Badge("AssignmentDay"), std::nullopt);
    EXPECT_EQ(Badge("MineTaskDay"), std::nullopt);
    // Row 5 was claimed before midnight, so a second success shows that the claim list was emptied
    // along with the counters.
    EXPECT_TRUE(m_Data->ReceiveAssignmentDaily(5));
}

TEST_F(DailyTaskTest, TheMineListenerCountsItsEventsAndAClaimCountsAsAMineTask)
{
    Heard<AssignmentMineDailyChange> changes;
    // Sent while the mine is still locked, so it must leave neither a counter nor an announcement.
    MineBoomEvent::SendEventMessage();
    EXPECT_TRUE(MineDaily().empty());
    EXPECT_TRUE(changes.messages.empty());

    OpenGated();
    MineBoomEvent::SendEventMessage();
    MineDrillEvent::SendEventMessage();
    Times(2, [] { MinePickaxeEvent::SendEventMessage(); });
    MineDepthAddEvent::SendEventMessage(3);
    MineGetCrystalEvent::SendEventMessage();
    MineTileEvent::SendEventMessage();
    // Depth adds the amount it carries, 3 in one event, while each pickaxe event adds 1. Seven
    // events give six announcements and five counters, so one kind is ignored completely.
    EXPECT_EQ(MineDaily(), (Counters{{28, 1}, {27, 1}, {26, 2}, {25, 3}, {29, 1}}));
    EXPECT_EQ(changes.messages.size(), 6u);

    // A successful claim raises key 30, which row 11 counts. The refused repeat must not raise it
    // again, or repeating one claim would complete that row.
    EXPECT_TRUE(m_Data->ReceiveAssignmentMineDaily(13));
    EXPECT_EQ(MineDaily().at(30), 1);
    EXPECT_FALSE(m_Data->ReceiveAssignmentMineDaily(13));
    EXPECT_EQ(MineDaily().at(30), 1);
}

TEST_F(DailyTaskTest, TheMineBadgeReadsTheVipCardForCardRows)
{
    OpenGated();
    // Key 28 completes the ad row 13, key 25 at 5 completes the card row 12, and key 30 completes
    // the plain row 11, which wins over the ad row.
    struct Case
    {
        const char* name;
        Counters counters;
        bool card;
        std::optional<RedDotType> badge;
    } cases[] = {
        {"the ad row", {{28, 1}}, false, RedDotType::Ad},
        {"the card row without the card", {{25, 5}}, false, std::nullopt},
        {"the card row with the card", {{25, 5}}, true, RedDotType::RedDot},
        {"a plain row beside the ad row", {{28, 1}, {30, 1}}, false, RedDotType::RedDot},
    };
    for (const Case& c : cases)
    {
        MineDaily() = c.counters;
        Record().ShopData.reset();
        if (c.card)
        {
            HoldVipCard();
        }
        m_Data->RefAssignmentMineDailyRedPoint();
        EXPECT_EQ(Badge("MineTaskDay"), c.badge) << c.name;
    }
}

}  // namespace
}  // namespace Ostrand::Game

namespace Ostrand::Game
{
namespace
{

TEST_F(DailyTaskTest, DestroyedListenersHearNothing)
{
    // The gate is opened first, so counters that stay empty can only be due to the missing
    // listeners. With the gate closed the checks would pass even if the listeners were still
    // there.
    OpenGated();
    auto& singletons = m_Engine->Singletons();
    singletons.DestroySingleton<AssignmentMgr>();
    singletons.DestroySingleton<AssignmentDailyMgr>();
    singletons.DestroySingleton<AssignmentDayMineMgr>();
    Kill();
    MineBoomEvent::SendEventMessage();
    EXPECT_EQ(Record().AssignmentData->Num, 0);
    EXPECT_TRUE(Daily().empty());
    EXPECT_TRUE(MineDaily().empty());
}

}  // namespace
}  // namespace Ostrand::Game
