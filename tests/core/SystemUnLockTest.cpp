/*
 * Checks when features and items unlock, which tip goes with a lock, and when an unlock is
 * announced. The fixture supplies a small unlock table and its texts; the tests write progress
 * straight into the player's record and ask m_Unlocks. Announcements take a second path: Init
 * takes the present progress as its baseline, a game event starts a check, and SystemUnLockChange
 * goes out for the rows crossed since. A test of announcements therefore sets progress, calls Init
 * and Listen, changes the record and only then sends the event.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GuideFixture.h"
#include "core/events/BattleEvents.h"
#include "config/shared/LockCfg.h"
#include "core/events/GuideTaskEvents.h"
#include "core/events/MarketEvents.h"

namespace Ostrand::Game::Testing
{
namespace
{

using Cfg::SystemUnLockType;

constexpr int NameText = 700100;

// A text the same in every language, so the device's language does not matter.
std::string Text(int id, const std::string& text)
{
    return TextRow(id, text, text, text);
}

class SystemUnLockTest : public GuideTest
{
protected:
    SystemUnLockTest() { m_MainStages = {20, 30, 1010}; }

    // An unlock row gives its id, its features, the condition and the value to reach, then the
    // server day, the login days and the name's text id. In row 7, stage 20 comes with server day
    // 1 and 5 login days. The texts are the tips' patterns, and 400002 supplies the "Hard " put in
    // front of a stage.
    std::map<std::string, std::string> Sources() const override
    {
        return {
            {"global_tbsystemunlock",
             Rows({UnlockRow(1, {"Shop"}, "None", 0), UnlockRow(2, {"Weapon"}, "Lock", 0),
                   UnlockRow(3, {"Armor"}, "Task", 5), UnlockRow(4, {"Skill"}, "Mine", 10),
                   UnlockRow(5, {"Pet", "PetSummon"}, "GameMarketWorkLv", 3, 0, 0, NameText),
                   UnlockRow(6, {"GemStage"}, "Stage", 1010, 3),
                   UnlockRow(7, {"CoinStage"}, "Stage", 20, 1, 5), UnlockRow(8, {"RelicStage"}, "Stage", 30),
                   // A later row naming a feature again governs it.
                   UnlockRow(9, {"Mail"}, "Stage", 20), UnlockRow(10, {"Mail", "GatePass"}, "Task", 7)})},
            {"global_tblocalization",
             Rows({Text(561000, "Soon"), Text(560001, "Pass {0}{1}-{2}"), Text(560002, "Reach {0}"),
                   Text(560003, "Task {0}"), Text(560004, "Pass {0}{1}-{2} on day {3}"),
                   Text(560005, "Pass {0}{1}-{2} after {3} logins"), Text(NameText, "Pets"),
                   Text(400002, "Hard ")})},
        };
    }

    // Each part of the record is made anew, so nothing from the case before survives. The record
    // must exist for a later test step to change single fields through it.
    void SetProgress(int task, int stage, int mineRows, int workbench, int serverDays, int loginDays)
    {
        Record().AssignmentData.emplace().Id = task;
        Record().MaxMainStageId = stage;
        // The first row does not count as depth: 11 rows are a depth of 10.
        Record().MineData.emplace().TileMapData.emplace().Row = mineRows;
        Record().GameMarketData.emplace().WorkbenchDatas[0] = {workbench, 0};
        m_Data->LoginData = std::make_shared<ProtoBuf::LoginData>();
        m_Data->LoginData->set_serverdays(serverDays);
        m_Data->LoginData->set_logindays(loginDays);
    }

    // Collects the features in the order they are announced. The tests do not clear it, so a later
    // check sees the sum of all events so far.
    std::vector<SystemUnLockType> m_Announced;
    Platform::ListenerGroup m_Group;

    // Called after Init, so the list holds only what the events bring about.
    void Listen()
    {
        m_Group.Add<SystemUnLockChange>([this](SystemUnLockChange& e)
                                        { m_Announced.push_back(e.SystemUnLockType); });
    }
};

struct LockCase
{
    const char* name;
    SystemUnLockType type;
    // task, stage, mine rows, workbench level, server days, login days
    int progress[6];
    bool locked;
    // Expected for open features too, as the tip states the condition and not the present state. A
    // feature with no condition or no row gets the fixed text "未知".
    const char* tip;
};

TEST_F(SystemUnLockTest, LockedAndItsTipFollowEachCondition)
{
    // Stage ids split at the hundreds: 1010 is shown as 10-10 and 20 as 0-20. GemStage needs stage
    // 1010 and server day 3, and 9 login days do not help. CoinStage has server day 1, so its 5
    // login days count instead and even server day 0 passes. Mail follows row 10: stage 9999 would
    // satisfy row 9, but task 6 is below 7.
    const LockCase cases[] = {
        {"none is open from the start", SystemUnLockType::Shop, {0, 0, 0, 0, 0, 0}, false, "未知"},
        {"lock never opens", SystemUnLockType::Weapon, {99, 9999, 99, 99, 99, 99}, true, "Soon"},
        {"task below", SystemUnLockType::Armor, {4, 0, 0, 0, 0, 0}, true, "Task 5"},
        {"task reached", SystemUnLockType::Armor, {5, 0, 0, 0, 0, 0}, false, "Task 5"},
        {"mine depth is rows - 1", SystemUnLockType::Skill, {0, 0, 10, 0, 0, 0}, true, "Reach 10"},
        {"mine reached", SystemUnLockType::Skill, {0, 0, 11, 0, 0, 0}, false, "Reach 10"},
        {"workbench below", SystemUnLockType::PetSummon, {0, 0, 0, 2, 0, 0}, true, "Reach 3"},
        {"workbench reached", SystemUnLockType::Pet, {0, 0, 0, 3, 0, 0}, false, "Reach 3"},
        {"stage passed before its server day",
         SystemUnLockType::GemStage,
         {0, 1010, 0, 0, 2, 9},
         true,
         "Pass Hard 10-10 on day 3"},
        {"stage and server day",
         SystemUnLockType::GemStage,
         {0, 1010, 0, 0, 3, 0},
         false,
         "Pass Hard 10-10 on day 3"},
        {"server day without the stage",
         SystemUnLockType::GemStage,
         {0, 1009, 0, 0, 9, 0},
         true,
         "Pass Hard 10-10 on day 3"},
        {"unlock day 1 gives way to the login days",
         SystemUnLockType::CoinStage,
         {0, 20, 0, 0, 9, 4},
         true,
         "Pass Hard 0-20 after 5 logins"},
        {"stage and login days",
         SystemUnLockType::CoinStage,
         {0, 20, 0, 0, 0, 5},
         false,
         "Pass Hard 0-20 after 5 logins"},
        {"plain stage below", SystemUnLockType::RelicStage, {0, 29, 0, 0, 0, 0}, true, "Pass Hard 0-30"},
        {"plain stage passed", SystemUnLockType::RelicStage, {0, 30, 0, 0, 0, 0}, false, "Pass Hard 0-30"},
        {"the last row naming a feature", SystemUnLockType::Mail, {6, 9999, 0, 0, 0, 0}, true, "Task 7"},
        {"unknown feature", SystemUnLockType::DailyQuest, {99, 9999, 99, 99, 99, 99}, true, "未知"},
    };
    for (const LockCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const int* p = c.progress;
        // No Init and no event follow: the lock check reads the record as it stands at the call.
        SetProgress(p[0], p[1], p[2], p[3], p[4], p[5]);
        std::string tip;
        // Starts at a value that is not expected, so the 0 below proves that the call writes it.
        int guideIndex = -1;
        EXPECT_EQ(m_Unlocks->CheckSystemIsLocked(c.type, tip, guideIndex), c.locked);
        EXPECT_EQ(tip, c.tip);
        EXPECT_EQ(guideIndex, 0);
    }
}

TEST_F(SystemUnLockTest, NamesAndRows)
{
    // A row's name serves all its features: PetSummon is the second one of row 5.
    EXPECT_EQ(m_Unlocks->GetSystemName(SystemUnLockType::PetSummon), "Pets");
    EXPECT_EQ(m_Unlocks->GetSystemName(SystemUnLockType::DailyQuest), "未配置");
    ASSERT_NE(m_Unlocks->GetCfg(SystemUnLockType::Mail), nullptr);
    EXPECT_EQ(m_Unlocks->GetCfg(SystemUnLockType::Mail)->Id, 10);
    // Null for a feature that no row names, so callers have to check before reading the row; the
    // name lookup returns a fixed text instead.
    EXPECT_EQ(m_Unlocks->GetCfg(SystemUnLockType::DailyQuest), nullptr);
}

TEST_F(SystemUnLockTest, ItemLocksOpenByTotalViewsAndPurchases)
{
    Record().AdData.emplace().SeeTotals.emplace()[11] = 1;  // watched once, on another day
    Record().ShopData.emplace().PurchaseHistory.emplace()[301] = 2;
    struct Case
    {
        // Pay and Package are both looked up in the purchase history, Ad in the total views.
        // Without parameters these locks stay closed and an error is logged, while None needs no
        // parameters. An unknown type stays closed even though 301 was bought.
        Cfg::LockType type;
        std::vector<int> params;
        bool open;
    };
    const Case cases[] = {
        {Cfg::LockType::None, {}, true},
        {Cfg::LockType::Ad, {11}, true},
        {Cfg::LockType::Ad, {12}, false},
        {Cfg::LockType::Pay, {301}, true},
        {Cfg::LockType::Package, {301}, true},
        {Cfg::LockType::Package, {302}, false},
        {Cfg::LockType::Ad, {}, false},
        {Cfg::LockType::Pay, {}, false},
        {static_cast<Cfg::LockType>(7), {301}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(Cfg::EnumToString(c.type) + " " +
                     (c.params.empty() ? "-" : std::to_string(c.params[0])));
        Cfg::LockCfg lock;
        lock.LockType = c.type;
        lock.LockParams = c.params;
        EXPECT_EQ(m_Unlocks->CheckItemIsUnlocked(lock), c.open);
    }
    EXPECT_TRUE(m_Log.Contains(Platform::LogType::Error, "without LockParams"));
}

TEST_F(SystemUnLockTest, MainStagePassAnnouncesOnceAndIgnoresTheDayRules)
{
    // One stage short of GemStage's 1010 and one day short of its server day 3.
    SetProgress(0, 1009, 0, 0, 2, 0);
    m_Unlocks->Init();
    Listen();
    // The record is raised before the event goes out, as the check looks for progress beyond the
    // baseline.
    Record().MaxMainStageId = 1010;
    Battle::StagePassedEvent::SendEventMessage(Cfg::StageType::Main, 1009, 1010);
    EXPECT_EQ(m_Announced, std::vector<SystemUnLockType>{SystemUnLockType::GemStage});
    // Announced does not mean open: the announcement looks at the stage alone, the lock also at
    // the day.
    EXPECT_TRUE(m_Unlocks->CheckSystemIsLocked(SystemUnLockType::GemStage));  // server day 2 of 3

    Battle::StagePassedEvent::SendEventMessage(Cfg::StageType::Main, 1010, 1011);
    EXPECT_EQ(m_Announced.size(), 1u);
}

TEST_F(SystemUnLockTest, OnlyItsThreeEventsCheck)
{
    SetProgress(0, 0, 0, 0, 0, 0);
    m_Unlocks->Init();
    Listen();
    // Both values pass the thresholds of several rows, 20 and 30 for the stage and 10 for the
    // mine, before any event is sent.
    Record().MaxMainStageId = 30;
    Record().MineData->TileMapData->Row = 11;
    // A dungeon pass, and a main pass that set no new best, check nothing.
    Battle::StagePassedEvent::SendEventMessage(Cfg::StageType::Gem, 4, 4);
    Battle::StagePassedEvent::SendEventMessage(Cfg::StageType::Main, 30, 0);
    EXPECT_TRUE(m_Announced.empty());
    // The next task claim notices the stage and the mine; the rows crossed go in table order, the
    // earlier row of a feature named again too.
    AssignmentComplete::SendEventMessage(1);
    // Rows 4, 7, 8 and 9 in that order. GemStage is absent because 30 is below 1010, and Mail
    // comes from row 9 although row 10 governs its lock.
    EXPECT_EQ(m_Announced,
              (std::vector<SystemUnLockType>{SystemUnLockType::Skill, SystemUnLockType::CoinStage,
                                             SystemUnLockType::RelicStage, SystemUnLockType::Mail}));
}

TEST_F(SystemUnLockTest, WorkbenchUpgradeAnnouncesEveryTypeOfItsRowOnce)
{
    SetProgress(0, 0, 0, 2, 0, 0);
    m_Unlocks->Init();
    Listen();
    Record().GameMarketData->WorkbenchDatas[0] = {3, 0};
    MarketWorkbenchUpgradeEvent::SendEventMessage(0, 2, 3);
    Record().GameMarketData->WorkbenchDatas[0] = {4, 0};
    MarketWorkbenchUpgradeEvent::SendEventMessage(0, 3, 4);
    // Going from 2 to 3 crosses row 5 and announces both its features in the row's order. Going
    // from 3 to 4 crosses nothing, so neither appears twice.
    EXPECT_EQ(m_Announced,
              (std::vector<SystemUnLockType>{SystemUnLockType::Pet, SystemUnLockType::PetSummon}));
}

TEST_F(SystemUnLockTest, LoadedProgressCountsAsAnnounced)
{
    // The data manager's start took the new player's progress.
    EXPECT_EQ(m_Unlocks->checkedConditions.size(), 4u);
    // Stage 1010 reached before the restart.
    SetProgress(0, 1010, 0, 0, 0, 0);
    // The second Init moves the baseline to 1010, so the stage rows already passed stay silent at
    // the next event.
    m_Unlocks->Init();
    Listen();
    AssignmentComplete::SendEventMessage(1);
    EXPECT_TRUE(m_Announced.empty());
    EXPECT_EQ(m_Unlocks->checkedConditions.at(Cfg::SystemUnLockConditionType::Stage), 1010);
}

}  // namespace
}  // namespace Ostrand::Game::Testing
