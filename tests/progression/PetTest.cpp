#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../net/NetFakes.h"
#include "ProgressionFixture.h"
#include "config/global/CfgInitial.h"
#include "config/pet/CfgShardsUpgrade.h"
#include "core/events/BattleEvents.h"
#include "core/events/GrowthEvents.h"
#include "core/events/StatsEvents.h"
#include "core/events/UIControlEvents.h"

namespace Ostrand::Game
{
namespace
{

using namespace Testing;
using Cfg::PropsType;
using Cfg::StatsType;
using Platform::BigInteger;

constexpr int Pet1 = 1;
constexpr int Pet1Prop = 4701;

// Shard bands written out of Id order: 5 a level for levels 2 to 10, 10 for 11 to 20, nothing
// beyond. Hero base ATK 1000, HP 5000, ATKPet 2000.
class PetTest : public ProgressionTest
{
protected:
    static Cfg::Pet::CfgShardsUpgrade Band(int id, int min, int max, int cost)
    {
        Cfg::Pet::CfgShardsUpgrade row;
        row.Id = id;
        row.LevelRange.Min = min;
        row.LevelRange.Max = max;
        row.Cost = cost;
        return row;
    }
    void EditTables(Cfg::TableFiles& files) override
    {
        TestCfg::WriteTable<Cfg::Pet::TbShardsUpgrade>(files, {Band(2, 11, 21, 10), Band(1, 2, 11, 5)});
        auto initial = DefaultRows<Cfg::Global::CfgInitial>("global_tbinitial");
        initial[0].InitialStats[StatsType::ATK] = 1000;
        initial[0].InitialStats[StatsType::HP] = 5000;
        initial[0].InitialStats[StatsType::ATKPet] = 2000;
        TestCfg::WriteTable<Cfg::Global::TbInitial>(files, initial);
    }

    // Owns the pet at `level` holding `shards` copies.
    void OwnPet(int level, int shards)
    {
        m_Data->HandlePropsDelta(Pet1Prop, shards, false, PropsDeltaType::None);
        Record().PetData->PetsLevel[Pet1] = level;
    }
    int Shards() { return m_Data->GetPetNum(Pet1); }

    // Opens the pet feature and its first sites: the pets follow the current stage.
    void ReachStages(int mainStage, int maxStage)
    {
        Record().MainStageId = mainStage;
        Record().MaxMainStageId = maxStage;
        Battle::StagePassedEvent::SendEventMessage(Cfg::StageType::Main, mainStage - 1, 0);
    }
};

TEST_F(PetTest, TheShardWalkBuysLevelsBandAfterBandInIdOrder)
{
    struct Case
    {
        const char* name;
        int level, shards, maxAdded;
        int newLevel, left;
    };
    const Case cases[] = {
        {"5 for level 10, then 10 each for 11 and 12", 9, 30, -1, 12, 5},
        {"one level asked", 9, 30, 1, 10, 25},
        {"shards exactly the cost", 9, 5, -1, 10, 0},
        {"too few for the next band", 10, 9, -1, 10, 9},
        {"the last priced level", 20, 100, -1, 20, 100},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_Data->HandlePropsDelta(Pet1Prop, -m_Data->GetPropsNum(Pet1Prop), false, PropsDeltaType::None);
        OwnPet(c.level, c.shards);
        SpendingLog spending;
        m_Data->UpgradePetLevel(Pet1, c.maxAdded);
        EXPECT_EQ(m_Data->GetPetLevel(Pet1), c.newLevel);
        EXPECT_EQ(Shards(), c.left);
        EXPECT_EQ(spending.Count(PropsDeltaType::Cost_PetUpgrade), c.newLevel != c.level ? 1 : 0);
    }
    // At the last priced level the cost reads -1: no upgrade, no badge.
    EXPECT_EQ(m_Data->GetPetUpgradeInfo(Pet1), (std::pair<int, int>{100, -1}));
    EXPECT_FALSE(m_Data->CheckPetCanUpgrade(Pet1));
    EXPECT_FALSE(m_Data->HasPetCanUpgrade());
}

TEST_F(PetTest, TheShardBandsOfAReloadedTableAreRead)
{
    OwnPet(9, 3);
    EXPECT_EQ(m_Data->GetPetUpgradeInfo(Pet1), (std::pair<int, int>{3, 5}));
    auto reload = [this](int cost)
    {
        Cfg::TableFiles files = TestCfg::BuildFiles(DefaultDataSources());
        EditTables(files);
        TestCfg::WriteTable<Cfg::Pet::TbShardsUpgrade>(files, {Band(1, 2, 21, cost)});
        return std::make_unique<TestCfg::LoadedTables>(std::move(files));
    };
    // As the table manager reloads: the new tables are built while the old ones still stand.
    m_Tables = reload(7);
    EXPECT_EQ(m_Data->GetPetUpgradeInfo(Pet1), (std::pair<int, int>{3, 7}));
    // The old tables gone before the new are built: the new may stand at the same addresses.
    m_Tables.reset();
    m_Tables = reload(9);
    EXPECT_EQ(m_Data->GetPetUpgradeInfo(Pet1), (std::pair<int, int>{3, 9}));
}

TEST_F(PetTest, ALevelGainAnnouncesTheShardsAndTheStatsBeforeTheUpgrade)
{
    OwnPet(1, 10);
    std::vector<std::string> heard;
    Platform::ListenerGroup group;
    group.Add<PropsNumUpdateEvent>([&](PropsNumUpdateEvent& m) { heard.push_back("props " + m.DeltaNum.ToString()); });
    group.Add<PetStatsUpdateEvent>([&](PetStatsUpdateEvent&) { heard.push_back("stats"); });
    group.Add<PetUpgrade>([&](PetUpgrade& m) { heard.push_back("upgrade " + std::to_string(m.NewLevel)); });
    const BigInteger before = m_Data->PetAtkStats;
    m_Data->syncTimer = DataMgrCore::TimerIdle;
    m_Data->UpgradePetLevel(Pet1, -1);
    EXPECT_EQ(heard, (std::vector<std::string>{"props -10", "stats", "upgrade 3"}));
    EXPECT_EQ(m_Data->syncTimer, DataMgrCore::TimerNow);
    // Owned effect 200 + 100 a level.
    EXPECT_EQ(before, 200);
    EXPECT_EQ(m_Data->PetAtkStats, 400);
}

TEST_F(PetTest, ShardsHeldWithoutALevelEntryLevelFromOne)
{
    OwnPet(1, 30);
    Record().PetData->PetsLevel.erase(Pet1);
    m_Data->UpgradePetLevel(Pet1, -1);
    // 5 a level from level 2: six levels for 30 shards.
    EXPECT_EQ(Record().PetData->PetsLevel.at(Pet1), 7);
    EXPECT_EQ(Shards(), 0);
}

TEST_F(PetTest, APetTheTableLacksIsLeftOutOfTheCacheWithAnError)
{
    OwnPet(3, 0);
    Record().PetData->PetsLevel[99] = 5;
    LogCapture log;
    m_Data->RefreshPetsTotalAtkStats();
    EXPECT_EQ(m_Data->PetAtkStats, 400);
    EXPECT_EQ(log.Count(Platform::LogType::Error, "no pet 99"), 1);
}

TEST_F(PetTest, AListOfShardsRebuildsTheCacheOnceAfterTheList)
{
    int stats = 0;
    std::vector<int> unlocked;
    Platform::ListenerGroup group;
    group.Add<PetStatsUpdateEvent>([&](PetStatsUpdateEvent&) { ++stats; });
    group.Add<PetUnlocked>([&](PetUnlocked& m) { unlocked.push_back(m.PetId); });
    m_Data->HandlePropsDeltaList(PropsDeltaList{{4701, BigInteger(1)}, {4702, BigInteger(2)}, {4703, BigInteger(1)}},
                                 PropsDeltaType::None);
    EXPECT_EQ(stats, 1);
    EXPECT_EQ(unlocked, (std::vector<int>{1, 2, 3}));
    // Owned effects at level 1: 200, 400, 600.
    EXPECT_EQ(m_Data->PetAtkStats, 1200);
}

TEST_F(PetTest, APetUnitCopiesTheHeroScaledByAtkPetAndKeepsItsOwnSpeedAndRange)
{
    OwnPet(1, 0);
    // The pet's own bonus and the ad bonuses aside, the hero's ATK and HP are their base.
    m_Data->PetAtkStats = m_Data->AdVipAtkStats = m_Data->AdBufferAtkStats = m_Data->AdVipHpStats = 0;
    // So are the flat stats of the board's equipped starting pieces.
    m_Data->EuipmentsStats.clear();
    m_Data->PictorialBookRatioStats[StatsType::ASPDPet] = 500;
    ASSERT_EQ(m_Data->GetFinalStatsValue(StatsType::ATK), 1000);
    ASSERT_EQ(m_Data->GetFinalStatsValue(StatsType::HP), 5000);
    ASSERT_EQ(m_Data->GetFinalStatsValue(StatsType::ATKPet), 2000);
    struct Case
    {
        StatsType type;
        int level;
        int value;
    };
    const Case cases[] = {
        // 1000 x 3000 / 10000 = 300, then x 12000 / 10000.
        {StatsType::ATK, 1, 360},
        // The attack share grows by 200 a level: 3400 at level 3.
        {StatsType::ATK, 3, 408},
        {StatsType::HP, 1, 6000},
        {StatsType::HP, 9, 6000},
        // The pet's own 9000 with the book's 500.
        {StatsType::ASPD, 1, 9450},
        {StatsType::AR, 1, 700},
        {StatsType::AR, 5, 700},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(m_Data->GetPetStatsValue(Pet1, c.type, c.level), c.value)
            << Cfg::EnumToString(c.type) << " at " << c.level;
    }
    EXPECT_EQ(m_Data->GetPetStatsValue(Pet1, StatsType::ATK), 360);
}

TEST_F(PetTest, SitesOpenWithTheCurrentStageNotTheHighest)
{
    LogCapture log;
    int events = 0;
    Platform::ListenerGroup group;
    group.Add<PetSiteCountUpdateEvent>([&](PetSiteCountUpdateEvent&) { ++events; });
    // Pet sites open at stages 8, 14 and 20.
    ReachStages(13, 30);
    EXPECT_EQ(Record().PetData->UnlockedPetSiteCount, 1);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(log.Count(Platform::LogType::Log, "<color=yellow>解锁了同伴位</color>"), 1);
    // A lower stage closes nothing.
    ReachStages(9, 30);
    EXPECT_EQ(Record().PetData->UnlockedPetSiteCount, 1);
    ReachStages(20, 30);
    EXPECT_EQ(Record().PetData->UnlockedPetSiteCount, 3);
    EXPECT_EQ(events, 2);
}

TEST_F(PetTest, PlacingAPetSavesAtOnceAndAnIndexOffTheListIsRefused)
{
    std::vector<std::pair<int, int>> heard;
    Platform::ListenerGroup group;
    group.Add<UsingPetChangeEvent>([&](UsingPetChangeEvent& m) { heard.emplace_back(m.Index, m.PetId); });
    m_Data->syncTimer = DataMgrCore::TimerIdle;
    m_Data->ChangeUsingPet(4, Pet1);
    EXPECT_EQ(m_Data->syncTimer, DataMgrCore::TimerNow);
    EXPECT_TRUE(m_Data->CheckPetIsUsing(Pet1));
    LogCapture log;
    m_Data->ChangeUsingPet(5, 2);
    m_Data->ChangeUsingPet(-1, 2);
    EXPECT_EQ(log.Count(Platform::LogType::Error, "ChangeUsingPet"), 2);
    EXPECT_EQ(Record().PetData->UsingPetIds, (std::vector<int>{0, 0, 0, 0, Pet1}));
    EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{4, Pet1}}));
}

TEST_F(PetTest, ThePetBadgesFollowTheShardsAndTheNextAdSite)
{
    ReachStages(14, 14);  // two sites open; the ad site needs the third
    OwnPet(1, 4);
    EXPECT_FALSE(Lit(RedDotMgr::PetUpgradeAll));
    m_Data->HandlePropsDelta(Pet1Prop, 1, false, PropsDeltaType::None);
    EXPECT_TRUE(Lit(RedDotMgr::PetUpgradeAll));
    EXPECT_FALSE(m_RedDots->IsLogicAlreadyShow(RedDotMgr::PetUnlock, RedDotType::Ad));
    ReachStages(20, 20);
    EXPECT_TRUE(m_RedDots->IsLogicAlreadyShow(RedDotMgr::PetUnlock, RedDotType::Ad));

    // The stage tip of a closed site names the stage.
    std::vector<std::string> tips;
    Platform::ListenerGroup group;
    group.Add<ShowCommonTipsEvent>([&](ShowCommonTipsEvent& m) { tips.push_back(m.Tips); });
    m_Data->SendPetUnlockTips(2);
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_FALSE(tips[0].empty());
}

}  // namespace
}  // namespace Ostrand::Game
