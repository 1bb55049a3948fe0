// The pass card: the season and the quest draw at unlock, expired quests redrawn by the delayed call
// over the fake clock, counting game events into the drawn quests, and the claims.
#include <limits>

#include <gtest/gtest.h>

#include "../sdk/MockSdk.h"
#include "ShopFixture.h"
#include "config/purchase/CfgPassCardQuest.h"
#include "core/events/BattleEvents.h"
#include "core/events/MineEvents.h"
#include "core/events/ShopEvents.h"
#include "game/GameEventSource.h"
#include "liveops/PassCardMgr.h"
#include "sdk/SdkEventHelp.h"
#include "sdk/SdkMgr.h"
#include "ui/shell/UIMainTab.h"

namespace Ostrand::Game
{
namespace
{

using namespace Testing;

// Day quests 1-3 (3 premium-only), week quests 11-12 (11 complete at draw), quests 21-23 without
// a limit: each pool is drawn whole, so the held ids do not depend on the shuffle.
std::string Quest(int id, const std::string& limit, const std::string& action, int numRequire,
                  const std::string& receive = "None", const std::string& props = "Gold",
                  const std::string& stage = "Main")
{
    // Writes the row as JSON text by joining strings, with nothing escaped, so the arguments must
    // be plain names without quotes or backslashes.
    return "{\"Id\":" + std::to_string(id) +
           R"(, "LockCfg": {"FrontId": 0, "LockType": "None", "LockParams": []}, "TaskLimitType": ")" + limit +
           R"(", "ReceiveType": ")" + receive + R"(", "NumRequire": )" + std::to_string(numRequire) +
           R"(, "TaskActionType": ")" + action + R"(", "EquipmentType": "Weapon", "StatsType": "ATK", "PropsType": ")" +
           props + R"(", "StageType": ")" + stage + R"(", "Reward": {"DropsId": 2, "Num": "10", "Possibility": 0}})";
}

constexpr int Day = 86400;
constexpr int Week = 604800;

// Runs the pass on a small quest table of its own. Game events reach the manager, which counts
// them into the login's record; tests read that record directly and also write to it to reach a
// state quickly. The pass stays locked after login until a test calls Unlock.
class PassCardTest : public ShopTest
{
protected:
    // Overrides two tables of the shop data: the quests, and the unlock rules, which leave the
    // shop open from the start and tie the pass to the mine.
    std::map<std::string, std::string> Sources() const override
    {
        auto sources = ShopSources();
        sources["purchase_tbpasscardquest"] = Rows({
            Quest(1, "Day", "Enemy", 3),
            Quest(2, "Day", "SeeAdStart", 2),
            Quest(3, "Day", "ReceiveBlessings", 1, "High"),
            Quest(11, "Week", "WeeklyLogins", 5),
            Quest(12, "Week", "ShopGetStart", 10, "None", "Gear"),
            Quest(21, "None", "MineTileStart", 4),
            Quest(22, "None", "ObtainIdleRewards", 4),
            Quest(23, "None", "DungeonStart", 4, "None", "Gold", "Gem"),
        });
        // The pass opens once the mine is one row deep.
        sources["global_tbsystemunlock"] = Rows(
            {R"({"Id": 1, "SystemUnLockTypes": ["Shop"], "NumRequire": 0, "UnlockDay": 0, "LoginDay": 0, "SystemName": 0, "Condition": "None"})",
             R"({"Id": 2, "SystemUnLockTypes": ["PassCard"], "NumRequire": 1, "UnlockDay": 0, "LoginDay": 0, "SystemName": 0, "Condition": "Mine"})"});
        return sources;
    }
    // The managers are made before the base login, so they exist when the record is loaded.
    void LogIn() override
    {
        auto& singletons = m_Engine->Singletons();
        // The factory hands the manager a mock SDK that accepts any call quietly and keeps the
        // names of tracked events in m_Events, in order. Their parameters are ignored.
        singletons.CreateSingleton<SdkMgr>(
            0, std::any(SdkMgr::SdkFactory(
                   [this](SdkMgr&)
                   {
                       auto sdk = std::make_unique<::testing::NiceMock<MockSdk>>();
                       ON_CALL(*sdk, trackEvents)
                           .WillByDefault([this](const std::string& name, const SdkDict&) { m_Events.push_back(name); });
                       return sdk;
                   })));
        singletons.CreateSingleton<SdkEventHelp>()->SetSource(std::make_shared<GameEventSource>());
        m_RedDots = singletons.CreateSingleton<RedDotMgr>();
        m_Unlocks = singletons.CreateSingleton<SystemUnLockMgr>();
        m_Popups = singletons.CreateSingleton<WindowPopupMgr>();
        m_Pass = singletons.CreateSingleton<PassCardMgr>();
        ShopTest::LogIn();
    }

    // A reference into the live record: what a test writes through it is what the pass code reads
    // next.
    PassCardData& Pass() { return *Record().PassCardData; }
    int Now() const { return static_cast<int>(TimeHelper::GetTimeStamp()); }
    // The pass opens as the tab bar hears of it.
    void Unlock()
    {
        Record().MineData.emplace().TileMapData.emplace().Row = 2;
        UI::UIMainTab tab;
        tab.OnSystemUnLockChange(Cfg::SystemUnLockType::PassCard);
    }
    // Held quest id -> (expiry, claimed, progress).
    std::map<int, std::tuple<int, int, int>> Held()
    {
        // Looks up the progress with at(), so a quest held without a progress entry throws and
        // fails the test instead of reading as 0.
        std::map<int, std::tuple<int, int, int>> out;
        for (const auto& [id, quest] : *Pass().Quest)
        {
            out[id] = {quest.Key, quest.Value, Pass().Assignments->at(id)};
        }
        return out;
    }
    // Gives -1 for a quest with no progress entry, which keeps "not held" apart from "held with
    // nothing counted", 0.
    int Progress(int id) { return Pass().Assignments->count(id) ? Pass().Assignments->at(id) : -1; }
    // 100 is above every NumRequire in the table, the highest being 10, so the quest counts as
    // complete. It is written past the counting code, so no event is sent.
    void Complete(int id) { (*Pass().Assignments)[id] = 100; }

    PassCardMgr* m_Pass = nullptr;
    std::vector<std::string> m_Events;
};

// Unlocking draws the Day and Week quests and starts the season; quests 21 to 23, which have no
// limit, are not drawn by it.
TEST_F(PassCardTest, QuestsAreDrawnWhenThePassUnlocksAndTheSeasonStarts)
{
    // Locked at login: no season, no quest.
    EXPECT_TRUE(Pass().Quest->empty());
    EXPECT_EQ(Pass().EndTime, 0);
    EXPECT_EQ(Pass().Lv, 1);
    EXPECT_EQ(m_Data->GetPassCardEndTime(), 0);

    Unlock();
    const int t = Now();
    using H = std::tuple<int, int, int>;
    // Each expiry is the time of the draw plus the length of the quest's kind. Quest 11 starts at
    // 5, its full NumRequire, because the current login already fulfils it.
    EXPECT_EQ(Held(), (std::map<int, H>{{1, H{t + Day, 0, 0}},
                                        {2, H{t + Day, 0, 0}},
                                        {3, H{t + Day, 0, 0}},
                                        {11, H{t + Week, 0, 5}},  // complete at draw
                                        {12, H{t + Week, 0, 0}}}));
    // This is the time left in seconds, not a timestamp: no t is added, unlike in the expiries
    // above.
    EXPECT_EQ(m_Data->GetPassCardEndTime(), 30 * Day);
    EXPECT_TRUE(Lit(RedDotMgr::PassCardTabQuest));   // the login quest
    EXPECT_TRUE(Lit(RedDotMgr::PassCardTabReward));  // level 1's free reward
}

// Covers both ways an expired quest is replaced: the delayed call while the game runs, and the
// load after it was closed.
TEST_F(PassCardTest, ExpiredQuestsAreRedrawnByTheDelayedCallAndAtLoad)
{
    Unlock();
    const int t = Now();
    Complete(1);
    // Quest 1 is claimed and quest 2 half done, so the redraw below has to clear both a claimed
    // mark and some progress.
    ASSERT_TRUE(m_Data->RecPassCardAssignments(1));
    (*Pass().Assignments)[2] = 1;
    (*Pass().Assignments)[12] = 7;

    // The delayed call comes at the first expiry.
    Step(Day - 10);
    // Ten seconds before the expiry nothing has changed. The next step of 20 ends ten seconds past
    // it.
    EXPECT_EQ(std::get<0>(Held().at(1)), t + Day);
    Step(20);
    const int redrawn = Now();
    using H = std::tuple<int, int, int>;
    // New expiries count from the moment of the redraw, t + Day + 10, and not from the old expiry.
    // Only the Day quests are replaced; quest 12 keeps its progress of 7.
    EXPECT_EQ(Held(), (std::map<int, H>{{11, H{t + Week, 0, 5}},
                                        {12, H{t + Week, 0, 7}},  // week quests keep theirs
                                        {1, H{redrawn + Day, 0, 0}},
                                        {2, H{redrawn + Day, 0, 0}},
                                        {3, H{redrawn + Day, 0, 0}}}));
    const int seasonEnd = Pass().EndTime;

    // While the game was closed the week quests expired: the load replaces them, season unchanged.
    m_Engine->Delayed().CancelAll();
    // With the delayed calls cancelled, moving the clock redraws nothing, so what follows is the
    // work of InitPassCard alone. The time is 5 seconds past the week expiry and well inside the
    // 30-day season.
    SetNow(t + Week + 5);
    m_Data->InitPassCard();
    EXPECT_EQ(std::get<0>(Held().at(11)), Now() + Week);
    EXPECT_EQ(std::get<2>(Held().at(11)), 5);
    // Quest 12 held 7 before the load, so 0 shows that it was drawn anew and not just given a
    // later expiry.
    EXPECT_EQ(std::get<2>(Held().at(12)), 0);
    EXPECT_EQ(Pass().EndTime, seasonEnd);
}

TEST_F(PassCardTest, AQuestIdWithoutRowClearsTheQuestsAtLoadAndStartsANewSeason)
{
    Unlock();
    (*Pass().Quest)[99] = {Now() + Day, 0};
    (*Pass().Assignments)[99] = 1;
    // A value no running season could have, so the full 30 days checked below can only come from a
    // season started by this load.
    Pass().EndTime = 5;
    m_Data->InitPassCard();
    EXPECT_EQ(Pass().Quest->count(99), 0u);
    // The whole set is dropped and drawn again, 3 Day and 2 Week quests, rather than only the
    // unknown id being removed.
    EXPECT_EQ(Pass().Quest->size(), 5u);
    EXPECT_EQ(m_Data->GetPassCardEndTime(), 30 * Day);
}

TEST_F(PassCardTest, EventsCountIntoTheMatchingUnclaimedQuests)
{
    Unlock();
    // Adds the three quests without a limit, which unlocking leaves out, to have a listener for
    // the mine, idle and dungeon cases. InitQuest ends the draw; until it runs, events are not
    // counted.
    m_Pass->GenTask(Cfg::TaskLimitType::None, 3);
    m_Pass->InitQuest();
    ASSERT_EQ(Pass().Quest->size(), 8u);
    using Summon = ShopExpUpdateEvent::ShopSummonType;
    struct Case
    {
        const char* what;
        std::function<void()> send;
        // Quest id to the amount its progress rose. An empty map means the event must move no held
        // quest.
        std::map<int, int> progress;  // of the quests that moved
    };
    // The events differ in what they carry: quest 1 wants kills in Main stages, quest 12 only Gear
    // summons, quest 23 only the Gem stage. A blessing ad is also an ad, so it counts for both
    // quest 2 and quest 3.
    const Case cases[] = {
        {"main kill", [] { Battle::StageEnemyDead::SendEventMessage(Cfg::StageType::Main); }, {{1, 1}}},
        {"dungeon kill", [] { Battle::StageEnemyDead::SendEventMessage(Cfg::StageType::Gem); }, {}},
        {"plain ad", [] { AdRewardEvent::SendEventMessage(Cfg::AdType::BattleSpeedX2); }, {{2, 1}}},
        {"blessing ad", [] { AdRewardEvent::SendEventMessage(Cfg::AdType::BattleBuffCd); }, {{2, 1}, {3, 1}}},
        {"gear summon", [] { ShopExpUpdateEvent::SendEventMessage(Summon::Equipment, 0, 4, 4); }, {{12, 4}}},
        {"skill summon", [] { ShopExpUpdateEvent::SendEventMessage(Summon::Skill, 0, 4, 4); }, {}},
        {"mine tile", [] { MineTileEvent::SendEventMessage(); }, {{21, 1}}},
        {"idle reward", [] { OfflineReceiveEvent::SendEventMessage(false); }, {{22, 1}}},
        {"gem stage", [] { Battle::StagePassedEvent::SendEventMessage(Cfg::StageType::Gem, 1, 1); }, {{23, 1}}},
        {"coin stage", [] { Battle::StagePassedEvent::SendEventMessage(Cfg::StageType::Coin, 1, 1); }, {}},
    };
    for (const Case& c : cases)
    {
        // Taken anew for each case because progress builds up over the loop; only the difference
        // belongs to the event just sent.
        const auto before = Held();
        c.send();
        std::map<int, int> moved;
        for (const auto& [id, held] : Held())
        {
            if (const int delta = std::get<2>(held) - std::get<2>(before.at(id)); delta != 0)
            {
                moved[id] = delta;
            }
        }
        EXPECT_EQ(moved, c.progress) << c.what;
    }
    // Progress stops at the int maximum; a quest not held keeps none.
    (*Pass().Assignments)[12] = std::numeric_limits<int>::max() - 1;
    // A summon of 4 on top of the maximum minus 1 would overflow by 3. The sum is held at the
    // maximum instead, and also shows that progress isn't cut off at NumRequire, 10 for this
    // quest.
    ShopExpUpdateEvent::SendEventMessage(Summon::Equipment, 0, 4, 4);
    EXPECT_EQ(Progress(12), std::numeric_limits<int>::max());
    m_Data->AddPassCardAssignments(99, 5);
    EXPECT_EQ(Progress(99), -1);
    // A claimed quest counts no more.
    Complete(1);
    ASSERT_TRUE(m_Data->RecPassCardAssignments(1));
    // The kill would match quest 1, but the quest is claimed, so its progress stays at the 100
    // written above.
    Battle::StageEnemyDead::SendEventMessage(Cfg::StageType::Main);
    EXPECT_EQ(Progress(1), 100);
}

TEST_F(PassCardTest, NothingIsCountedWhileQuestsAreBeingDrawnOrThePassIsLocked)
{
    Battle::StageEnemyDead::SendEventMessage(Cfg::StageType::Main);
    // While the pass is locked no quest is held, and the kill creates no entry either.
    EXPECT_EQ(Progress(1), -1);
    Unlock();
    // GenTask leaves the manager in its drawing state until InitQuest is called, which gives the
    // test a window in which to send an event.
    m_Pass->GenTask(Cfg::TaskLimitType::None, 1);
    ASSERT_TRUE(m_Pass->IsGenerating());
    Battle::StageEnemyDead::SendEventMessage(Cfg::StageType::Main);
    EXPECT_EQ(Progress(1), 0);
    m_Pass->InitQuest();
    EXPECT_FALSE(m_Pass->IsGenerating());
    Battle::StageEnemyDead::SendEventMessage(Cfg::StageType::Main);
    // 1 and not 2: the kill sent during the draw was dropped, not kept and added later.
    EXPECT_EQ(Progress(1), 1);
}

TEST_F(PassCardTest, APremiumOnlyQuestLightsAndIsClaimedOnlyWithAPass)
{
    Unlock();
    // Claimed to put out the badge, since quest 11 is complete from the draw and would keep it lit
    // whatever quest 3 does.
    ASSERT_TRUE(m_Data->RecPassCardAssignments(11));  // the login quest, free
    EXPECT_FALSE(Lit(RedDotMgr::PassCardTabQuest));
    AdRewardEvent::SendEventMessage(Cfg::AdType::BattleBuffGold);
    // The same ad also brings quest 2 to 1 of 2. Quest 3 is then the only complete unclaimed
    // quest, so the badge below depends on it alone.
    EXPECT_EQ(Progress(3), 1);
    EXPECT_FALSE(Lit(RedDotMgr::PassCardTabQuest));
    EXPECT_FALSE(m_Data->RecPassCardAssignments(3));
    // The kind of pass is returned even when it isn't owned, so callers must read the flag and not
    // the type.
    EXPECT_EQ(m_Data->IsBuyPassCard(), std::make_pair(false, Cfg::PropsType::PremiumPass));

    Buy(Offers::Pass);
    EXPECT_EQ(m_Data->IsBuyPassCard(), std::make_pair(true, Cfg::PropsType::PremiumPass));
    m_Data->RefPassCardRedPoint();
    EXPECT_TRUE(Lit(RedDotMgr::PassCardTabQuest));
    // Forgets what the purchase tracked, leaving only the event of the claim to compare.
    m_Events.clear();
    EXPECT_TRUE(m_Data->RecPassCardAssignments(3));
    EXPECT_EQ(m_Events, std::vector<std::string>{"passcard_quest_receive"});
    EXPECT_FALSE(Lit(RedDotMgr::PassCardTabQuest));
}

TEST_F(PassCardTest, ClaimsThatDoNotApplyChangeNothing)
{
    Unlock();
    Complete(2);
    ASSERT_TRUE(m_Data->RecPassCardAssignments(2));
    // Level 3 with the free reward of level 1 taken gives the cases both sides of the limit:
    // levels 2 and 3 are open, level 4 is not.
    Pass().Lv = 3;
    ASSERT_TRUE(m_Data->RecPassCardReward(1, false));
    struct Case
    {
        const char* what;
        std::function<bool()> claim;
    };
    // Quest 21 has a row but was not drawn, while quest 99 has no row at all; both must be refused
    // without adding an entry.
    const Case cases[] = {
        {"a quest not drawn", [this] { return m_Data->RecPassCardAssignments(21); }},
        {"a quest without row", [this] { return m_Data->RecPassCardAssignments(99); }},
        {"a quest claimed already", [this] { return m_Data->RecPassCardAssignments(2); }},
        {"a quest not complete", [this] { return m_Data->RecPassCardAssignments(1); }},
        {"a level claimed already", [this] { return m_Data->RecPassCardReward(1, false); }},
        {"a level above the pass level", [this] { return m_Data->RecPassCardReward(4, false); }},
        {"a level without row", [this] { return m_Data->RecPassCardReward(21, false); }},
        {"a premium reward without a pass", [this] { return m_Data->RecPassCardReward(2, true); }},
    };
    m_Events.clear();
    for (const Case& c : cases)
    {
        // Compared as a whole after the call, so a refused claim that altered any compared field
        // would show, not just one that granted something.
        const PassCardData before = Pass();
        EXPECT_FALSE(c.claim()) << c.what;
        EXPECT_EQ(Pass(), before) << c.what;
    }
    EXPECT_TRUE(m_Events.empty());

    // The same level 2 whose premium reward was refused gives its free one, so the refusal came
    // from the missing pass and not from the level.
    EXPECT_TRUE(m_Data->RecPassCardReward(2, false));
    // NoneReward lists the levels whose free reward is claimed, in the order of claiming.
    EXPECT_EQ(*Pass().NoneReward, (std::vector<int>{1, 2}));
    EXPECT_EQ(m_Events, std::vector<std::string>{"passcard_reward_receive"});
}

}  // namespace
}  // namespace Ostrand::Game
