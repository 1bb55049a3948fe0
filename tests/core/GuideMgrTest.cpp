/*
 * Checks how guides are queued, started, stepped through and recorded as done. GuideSources lays
 * out the guides and steps; the fixture loads them and writes down start, step, over, battle and
 * market events in the order they arrive. A test claims a task, opens a window or passes a stage
 * to set off a trigger, steps frames to let delays pass, and reports steps as done in place of the
 * guide window. The outcome is read from GuideMgr's queues, the account record and the window
 * calls. The last fixture stands apart and creates GuideMgr on a row it must refuse.
 */
#include <gtest/gtest.h>

// Rows are written with designated initializers that leave the other fields at their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "GuideFixture.h"
#include "core/events/BattleEvents.h"
#include "config/ConfigFormatError.h"
#include "config/global/CfgGuide.h"
#include "config/global/CfgGuideStep.h"
#include "config/global/CfgProps.h"
#include "core/events/BattleControlEvents.h"
#include "core/events/GuideTaskEvents.h"
#include "core/events/MarketEvents.h"
#include "core/events/PropsEvents.h"
#include "core/util/TimeHelper.h"

namespace Ostrand::Game::Testing
{
namespace
{

using Platform::LogType;
using Ints = std::vector<int>;
using Texts = std::vector<std::string>;

const std::string Shop = "Ostrand.UI.UIShop";

// The same number means different things in the two lists: as a trigger 7 matches a passed stage,
// as a condition it asks for a finished guide.
std::string C(int type, const std::vector<std::string>& params = {})
{
    return GuideConfigJson(type, params);
}

// Ids 1 to 11 are whole flows, those from 1201 hold one condition each, and those from 1301 one
// trigger each.
std::map<std::string, std::string> GuideSources()
{
    std::vector<std::string> guides = {
        // The first guide: a dialog, then a step that waits for the shop.
        GuideRow({.Id = 1, .FirstStep = 101}),
        // Two main guides queued by any stage pass; the first waits for the shop on top.
        GuideRow({.Id = 2, .FirstStep = 201, .Triggers = {C(7)}, .StartUI = Shop}),
        GuideRow({.Id = 3, .FirstStep = 301, .Triggers = {C(7)}, .ShowFailedTips = true}),
        // Queued by claiming task 4; the first needs 10 gold.
        GuideRow({.Id = 4, .FirstStep = 401, .Conditions = {C(6, {"1", "10"})}, .Triggers = {C(6, {"4"})}}),
        GuideRow({.Id = 5, .FirstStep = 501, .Triggers = {C(6, {"4"})}}),
        // Weak guides queued by claiming task 6; the first needs 10 gold.
        GuideRow({.Id = 6,
                  .FirstStep = 601,
                  .Conditions = {C(6, {"1", "10"})},
                  .Triggers = {C(6, {"6"})},
                  .IsWeak = true}),
        GuideRow({.Id = 7, .FirstStep = 701, .Triggers = {C(6, {"6"})}, .IsWeak = true}),
        GuideRow({.Id = 8, .FirstStep = 801, .Triggers = {C(6, {"8"})}}),
        GuideRow({.Id = 9, .FirstStep = 901, .Triggers = {C(6, {"9"})}}),
        GuideRow({.Id = 10, .FirstStep = 1001, .Triggers = {C(6, {"10"})}}),
        GuideRow({.Id = 11, .FirstStep = 900001, .Triggers = {C(6, {"11"})}}),
    };
    // One condition each, nothing queues them on its own.
    const std::vector<std::string> conditions = {
        C(1, {"3"}), C(2, {"5"}),      C(3, {"100"}), C(4, {"10"}),  C(5, {Shop}), C(6, {"1", "50"}),
        C(7, {"3"}), C(8, {"0", "2"}), C(9),          C(10, {"10"}), C(11, {"3"}), C(99, {"x"}),
    };
    // The id comes from the position: the fifth condition, the shop on top, is guide 1205.
    // Inserting one in the middle shifts the ids that the cases name.
    for (std::size_t i = 0; i < conditions.size(); ++i)
    {
        guides.push_back(
            GuideRow({.Id = 1201 + static_cast<int>(i), .FirstStep = 301, .Conditions = {conditions[i]}}));
    }
    const std::vector<std::string> triggers = {
        C(3, {Shop}), C(3),         C(4, {Shop}), C(7),          C(7, {"5"}), C(8, {"5"}),
        C(9, {"1"}),  C(10, {"5"}), C(5, {"4"}),  C(2, {"501"}), C(1, {"5"}),
    };
    // Only while the player holds a pet shard, so they stay out of the other tests' way.
    const std::string shard = C(6, {std::to_string(Props::PetShard), "1"});
    for (std::size_t i = 0; i < triggers.size(); ++i)
    {
        guides.push_back(GuideRow({.Id = 1301 + static_cast<int>(i),
                                   .FirstStep = 301,
                                   .Conditions = {shard},
                                   .Triggers = {triggers[i]}}));
    }
    const std::string done999 = C(7, {"999"});  // never holds: guide 999 does not exist
    // A step with neither conditions nor triggers runs as soon as it is reached, and one without
    // NextId is its guide's last. Step 301 also serves as first step of the 1201 and 1301 rows,
    // which the tests queue but do not run.
    const std::vector<std::string> steps = {
        StepRow({.Id = 101, .GuideId = 1, .NextId = 102}),
        StepRow({.Id = 102, .GuideId = 1, .Triggers = {C(3, {Shop})}}),
        StepRow({.Id = 201, .GuideId = 2}),
        StepRow({.Id = 301, .GuideId = 3}),
        StepRow({.Id = 401, .GuideId = 4}),
        StepRow({.Id = 501, .GuideId = 5}),
        StepRow({.Id = 601, .GuideId = 6}),
        StepRow({.Id = 701, .GuideId = 7}),
        StepRow({.Id = 801, .GuideId = 8, .NextId = 802, .PauseBattle = true}),
        StepRow({.Id = 802, .GuideId = 8, .NextId = 803, .PauseBattle = true, .ActionDelay = 0.5}),
        StepRow({.Id = 803, .GuideId = 8, .NextId = 804, .Triggers = {C(4, {Shop})}}),
        StepRow({.Id = 804, .GuideId = 8, .PauseBattle = true, .Triggers = {C(3, {Shop})}}),
        StepRow({.Id = 901, .GuideId = 9, .NextId = 902, .Conditions = {done999}}),
        StepRow({.Id = 902, .GuideId = 9, .NextId = 903}),
        StepRow({.Id = 903, .GuideId = 9, .Conditions = {done999}}),
        StepRow({.Id = 1001, .GuideId = 10, .NextId = 1002, .Conditions = {done999}}),
        StepRow({.Id = 1002, .GuideId = 10, .Conditions = {done999}}),
        StepRow({.Id = 900001, .GuideId = 11}),
    };
    return {{"global_tbguide", Rows(guides)}, {"global_tbguidestep", Rows(steps)}};
}

class GuideMgrTest : public GuideTest
{
protected:
    std::map<std::string, std::string> Sources() const override { return GuideSources(); }

    void SetUp() override
    {
        // The base logs in and steps one frame first, so the events noted start with those of the
        // test itself.
        GuideTest::SetUp();
        m_Group.Add<GuideStartEvent>([this](GuideStartEvent& e)
                                     { Note("start " + std::to_string(e.GuideId)); });
        m_Group.Add<GuideStepStartEvent>([this](GuideStepStartEvent& e)
                                         { Note("step " + std::to_string(e.GuideStepId)); });
        m_Group.Add<GuideOverEvent>([this](GuideOverEvent& e) { Note("over " + std::to_string(e.GuideId)); });
        m_Group.Add<BattleRunSwitchEvent>([this](BattleRunSwitchEvent& e)
                                          { Note(e.Running ? "battle on" : "battle off"); });
        m_Group.Add<MarketGameRunSwitchEvent>([this](MarketGameRunSwitchEvent& e)
                                              { Note(e.Enable ? "market on" : "market off"); });
    }

    void Note(const std::string& text) { m_Events.push_back(text); }
    Texts TakeEvents() { return std::exchange(m_Events, {}); }
    // Queues the guides that claiming a task starts.
    void Claim(int task) { AssignmentComplete::SendEventMessage(task); }
    static int Now() { return static_cast<int>(TimeHelper::GetTimeStamp()); }

    Platform::ListenerGroup m_Group;
    Texts m_Events;
};

TEST_F(GuideMgrTest, StepsShowThroughTheGuideWindowAndTheGuideEndsDone)
{
    // Guide 1 has no trigger, so it is placed in the record and Init queues it from there.
    Record().DoingGuides = {1};
    StartMainPage();
    EXPECT_EQ(m_Guides->currentMainGuide, 1);
    EXPECT_EQ(m_Guides->currentMainGuideStep, 101);
    EXPECT_TRUE(m_Guides->IsMainGuiding());
    EXPECT_EQ(m_Windows.Take(), Texts{"open UIWaiting"});
    Step();  // the action's delay of 0 s passes
    EXPECT_EQ(m_Windows.Take(), (Texts{"close UIWaiting", "open UIGuide"}));
    ASSERT_FALSE(m_Windows.Data.empty());
    const auto* shown = m_Windows.Data.back().Get<const Cfg::Global::CfgGuideStep*>(0, nullptr);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Id, 101);

    StepDone(101);
    // The next step waits for the shop: the waiting window and nothing else.
    EXPECT_EQ(m_Guides->currentMainGuideStep, 102);
    Steps(3);
    EXPECT_EQ(m_Windows.Take(), Texts{"open UIWaiting"});
    Opened("Ostrand.UI.UIMain");
    Step();
    EXPECT_TRUE(m_Windows.Take().empty());
    Opened(Shop);
    Step();
    EXPECT_EQ(m_Windows.Take(), (Texts{"close UIWaiting", "open UIGuide"}));

    // Step 102 has no next step, so its report ends the guide: id 1 moves from DoingGuides to
    // DoneGuides and the queue is empty.
    StepDone(102);
    EXPECT_FALSE(m_Guides->IsMainGuiding());
    EXPECT_TRUE(m_Guides->IsMainGuidesOver());
    EXPECT_EQ(Record().DoingGuides, Ints{});
    EXPECT_EQ(Record().DoneGuides, Ints{1});
    EXPECT_EQ(TakeEvents(), (Texts{"start 1", "step 101", "step 102", "over 1"}));
    EXPECT_EQ(m_Analytics, (Texts{"guide_start 1/0", "guide_start 1/101", "guide_over 1/101",
                                  "guide_start 1/102", "guide_over 1/102", "guide_over 1/0"}));
    EXPECT_TRUE(m_Log.Contains(LogType::Log, "Add Togo Guide: 1 CurrentGuideId:0 Step:0"));
    EXPECT_TRUE(m_Log.Contains(LogType::Log, "Start Guide:1"));
    EXPECT_TRUE(m_Log.Contains(LogType::Log, "StartGuide Step 102"));
    EXPECT_TRUE(m_Log.Contains(LogType::Log, "FinishGuide 1 Weak:False"));

    // Done guides are not opened again after a restart.
    m_Guides->Init();
    for (const auto* open : m_Guides->openGuides)
    {
        EXPECT_NE(open->Id, 1);
    }
}

TEST_F(GuideMgrTest, AGuideWaitingForItsWindowLetsTheNextStart)
{
    StartMainPage();
    Battle::StagePassedEvent::SendEventMessage(Cfg::StageType::Gem, 5, 0);
    EXPECT_EQ(m_Guides->MainGuides, (Ints{2, 3}));
    Step();
    // Guide 2 needs the shop on top before it starts. It keeps its place in the queue while guide
    // 3 overtakes it, so one blocked guide does not hold up the rest.
    EXPECT_EQ(m_Guides->currentMainGuide, 3);
    Step();
    StepDone(301);
    Steps(2);
    EXPECT_EQ(m_Guides->currentMainGuide, 0);
    EXPECT_EQ(m_Guides->MainGuides, Ints{2});
    EXPECT_FALSE(m_Guides->IsMainGuidesOver());
    // No opened event is sent, so the start must come from a look at the top window during the
    // frame.
    m_Windows.Top = Shop;
    Step();
    EXPECT_EQ(m_Guides->currentMainGuide, 2);
}

TEST_F(GuideMgrTest, QueuedGuidesWhoseConditionsFailAreDropped)
{
    Hold(Props::Gold, 10);
    StartMainPage();
    // Switched off, the claims queue guides but start none, which leaves time to change the gold
    // in between.
    m_Guides->SwitchRunning(false);
    Claim(4);
    Claim(6);
    EXPECT_EQ(m_Guides->MainGuides, (Ints{4, 5}));
    EXPECT_EQ(m_Guides->WeakGuides, (Ints{6, 7}));
    // One gold short of the 10 that guides 4 and 6 need. They passed the check when queued and
    // fail the second one at the start.
    Hold(Props::Gold, 9);
    m_Guides->SwitchRunning(true);
    // In the same frame: main guide 4 dropped and 5 started; weak 6 dropped, 7 running.
    EXPECT_EQ(m_Guides->currentMainGuide, 5);
    // A running guide stays in its queue until it ends, so 5 is still listed.
    EXPECT_EQ(m_Guides->MainGuides, Ints{5});
    EXPECT_EQ(m_Guides->WeakGuides, Ints{7});
    EXPECT_EQ(m_Guides->WeakGuidesCurrentStep, (std::map<int, int>{{7, 701}}));
    // Dropped guides stay in progress until the next start refuses them.
    EXPECT_EQ(Record().DoingGuides, (Ints{4, 5, 6, 7}));

    Step();
    StepDone(701);
    EXPECT_EQ(m_Guides->WeakGuides, Ints{});
    EXPECT_EQ(Record().DoneGuides, Ints{7});
    EXPECT_TRUE(m_Log.Contains(LogType::Log, "FinishGuide 7 Weak:True"));
    EXPECT_EQ(m_Guides->currentMainGuide, 5);  // a weak guide runs beside the main one
}

TEST_F(GuideMgrTest, InitQueuesTheGuidesInProgressFromTheLast)
{
    Hold(Props::Gold, 0);
    Record().DoingGuides = {3, 4, 5};
    m_Guides->Init();
    // The saved list is walked backwards: 5 goes in, 4 fails for want of 10 gold, then 3 follows.
    // The failed one also leaves DoingGuides, which keeps its own order.
    EXPECT_EQ(m_Guides->MainGuides, (Ints{5, 3}));
    EXPECT_EQ(Record().DoingGuides, (Ints{3, 5}));
}

TEST_F(GuideMgrTest, ConditionsHoldByTheirRules)
{
    // The guides are not switched on and no frame passes, so a guide that is added does not go on
    // to run.
    m_Guides->Init();
    struct Case
    {
        const char* name;
        int guide;
        std::function<void()> set;
        bool holds;
    };
    // Depth is one less than the row count, so 11 rows are depth 10.
    auto mineRows = [this](int rows) { Record().MineData.emplace().TileMapData.emplace().Row = rows; };
    // Limits are tried on both sides: 4 is below task 5 but 5 is not, 100 gems are enough but 99
    // are not. Guide 1204 holds up to depth 10 and 1210 from depth 10 on. An unknown kind holds
    // rather than blocking its guide.
    const Case cases[] = {
        {"guide 3 not done", 1201, [] {}, true},
        {"guide 3 done", 1201, [this] { Record().DoneGuides = {3}; }, false},
        {"task below 5", 1202, [this] { Record().AssignmentData.emplace().Id = 4; }, true},
        {"task 5", 1202, [this] { Record().AssignmentData.emplace().Id = 5; }, false},
        {"shown gems 100", 1203, [this] { m_Data->UIGemNum = Platform::BigInteger(100); }, true},
        {"shown gems 99", 1203, [this] { m_Data->UIGemNum = Platform::BigInteger(99); }, false},
        {"no mine map yet", 1204, [] {}, true},
        {"mine depth 10", 1204, [&] { mineRows(11); }, true},
        {"mine depth 11", 1204, [&] { mineRows(12); }, false},
        {"shop on top", 1205, [this] { m_Windows.Top = Shop; }, true},
        {"another window on top", 1205, [this] { m_Windows.Top = "Ostrand.UI.UIMain"; }, false},
        {"50 gold", 1206, [this] { Hold(Props::Gold, 50); }, true},
        {"49 gold", 1206, [this] { Hold(Props::Gold, 49); }, false},
        {"guide 3 done", 1207, [this] { Record().DoneGuides = {3}; }, true},
        {"guide 3 not done", 1207, [] {}, false},
        {"weapon level 1", 1208, [this] { Record().Equipments[Cfg::EquipmentType::Weapon] = 1; }, true},
        {"weapon level 2", 1208, [this] { Record().Equipments[Cfg::EquipmentType::Weapon] = 2; }, false},
        {"bomb task running", 1209, [this] { Record().AssignmentBoomTaskEndTime = Now() + 60; }, true},
        {"bomb task over", 1209, [this] { Record().AssignmentBoomTaskEndTime = Now(); }, false},
        {"bomb task not set", 1209, [this] { Record().AssignmentBoomTaskEndTime = -1; }, false},
        {"mine depth 10 reached", 1210, [&] { mineRows(11); }, true},
        {"mine depth 9", 1210, [&] { mineRows(10); }, false},
        {"server day 3", 1211, [this] { m_Data->LoginData->set_serverdays(3); }, true},
        {"server day 2", 1211, [this] { m_Data->LoginData->set_serverdays(2); }, false},
        {"unknown kind", 1212, [] {}, true},
    };
    // A copy, not a reference, so each case can start from the same record.
    const AccountData fresh = Record();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Record() = fresh;
        // The shown gems, the top window, the login data and the queue live outside the record, so
        // restoring it does not reset them.
        m_Data->UIGemNum = Platform::BigInteger(0);
        m_Windows.Top.clear();
        m_Data->LoginData = std::make_shared<ProtoBuf::LoginData>();
        m_Guides->MainGuides.clear();
        c.set();
        EXPECT_EQ(m_Guides->TryAddTodoGuide(c.guide), c.holds);
    }
}

TEST_F(GuideMgrTest, TriggersMatchTheirEvents)
{
    // One pet shard meets the condition of the 1301 guides, and switching off below keeps the
    // matched ones queued instead of started.
    Hold(Props::PetShard, 1);
    StartMainPage();
    m_Guides->SwitchRunning(false);
    const auto* gold = Cfg::Global::TbProps::Instance()->GetOrDefault(Props::Gold);
    struct Case
    {
        const char* name;
        std::function<void()> send;
        std::set<int> queued;
    };
    // A trigger without a parameter matches any window or stage, so 1302 and 1304 join beside the
    // exact 1301 and 1305. A lost stage counts when its boss was lost, an item when its amount
    // rises, and a stage start in the main line at wave 0.
    const Case cases[] = {
        {"the shop opens", [this] { Opened(Shop); }, {1301, 1302}},
        {"another window opens", [this] { Opened("Ostrand.UI.UIMain"); }, {1302}},
        {"the shop closes", [this] { Closed(Shop); }, {1303}},
        {"stage 5 passed",
         [] { Battle::StagePassedEvent::SendEventMessage(Cfg::StageType::Main, 5, 5); },
         {1304, 1305}},
        {"a dungeon stage 6 passed",
         [] { Battle::StagePassedEvent::SendEventMessage(Cfg::StageType::Coin, 6, 0); },
         {1304}},
        {"boss of stage 5 lost",
         [] { Battle::StageFailedEvent::SendEventMessage(Cfg::StageType::Main, 5, true); },
         {1306}},
        {"a wave of stage 5 lost",
         [] { Battle::StageFailedEvent::SendEventMessage(Cfg::StageType::Main, 5, false); },
         {}},
        {"gold gained", [gold] { PropsNumUpdateEvent::SendEventMessage(gold, 10, 10, false); }, {1307}},
        {"gold spent", [gold] { PropsNumUpdateEvent::SendEventMessage(gold, 0, -10, false); }, {}},
        {"main stage 5 starts",
         [] { Battle::UpdateStageInfoEvent::SendEventMessage(Cfg::StageType::Main, 5, 0, false, -1); },
         {1308}},
        {"its wave 1",
         [] { Battle::UpdateStageInfoEvent::SendEventMessage(Cfg::StageType::Main, 5, 1, false, -1); },
         {}},
        {"gem stage 5 starts",
         [] { Battle::UpdateStageInfoEvent::SendEventMessage(Cfg::StageType::Gem, 5, 0, -1); },
         {}},
        {"task 4 completed", [] { AssignmentChange::SendEventMessage(4, true, 1); }, {1309}},
        {"task 4 progressed", [] { AssignmentChange::SendEventMessage(4, false, 1); }, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_Guides->MainGuides.clear();
        c.send();
        std::set<int> queued;
        for (int id : m_Guides->MainGuides)
        {
            // Guides 2 and 3 also answer to a passed stage; they are left out so that just the
            // trigger guides are compared.
            if (id > 1300)
            {
                queued.insert(id);
            }
        }
        EXPECT_EQ(queued, c.queued);
    }
    EXPECT_TRUE(
        m_Log.Contains(LogType::Log, "CheckTriggers True: {\"Type\":3,\"Params\":[\"Ostrand.UI.UIShop\"]}"));
}

TEST_F(GuideMgrTest, StepAndGuideEndsTrigger)
{
    Hold(Props::PetShard, 1);
    StartMainPage();
    // Task 4 starts guide 5 here: guide 4 wants 10 gold, which the player lacks.
    Claim(4);
    Steps(2);
    StepDone(501);
    // The guide's end queues first, then the step's.
    EXPECT_EQ(m_Guides->MainGuides, (Ints{1311, 1310}));
}

TEST_F(GuideMgrTest, PausingStepsHoldTheBattleAndTheMarket)
{
    StartMainPage();
    Claim(8);
    // One frame starts the guide and the next shows the step after its delay of 0 s.
    Steps(2);
    // The pause comes before the step's own event, so the game already stands when the step is
    // announced.
    EXPECT_EQ(TakeEvents(), (Texts{"start 8", "battle off", "market off", "step 801"}));
    StepDone(801);  // the next step runs at once and pauses too: no resume between them
    // 0.2 s is short of the 0.5 s delay; with the 0.4 s that follow, 0.6 s have passed and step
    // 802 shows.
    Step(0.2);
    EXPECT_EQ(TakeEvents(), Texts{});
    Step(0.4);
    // The switch off is sent again for the second pausing step, so listeners must accept it twice
    // in a row.
    EXPECT_EQ(TakeEvents(), (Texts{"battle off", "market off", "step 802"}));
    StepDone(802);  // the next one waits for a trigger: resume
    EXPECT_EQ(TakeEvents(), (Texts{"battle on", "market on"}));
    Closed(Shop);
    Step();
    EXPECT_EQ(TakeEvents(), Texts{"step 803"});
    StepDone(803);
    Opened(Shop);
    Step();
    EXPECT_EQ(TakeEvents(), (Texts{"battle off", "market off", "step 804"}));
    StepDone(804);
    // The guide's end is announced before the battle and the market resume.
    EXPECT_EQ(TakeEvents(), (Texts{"over 8", "battle on", "market on"}));
}

TEST_F(GuideMgrTest, StepsWhoseConditionsFailAreSkipped)
{
    StartMainPage();
    Claim(9);
    Step();
    // Step 901 asks for guide 999 to be done and is skipped in the frame that starts the guide;
    // 902 has no condition and becomes current.
    EXPECT_EQ(m_Guides->currentMainGuideStep, 902);
    EXPECT_TRUE(m_Log.Contains(LogType::Warning, "9 901 条件不满足，跳过该引导步"));
    StepDone(902);  // the last step fails: the guide ends
    EXPECT_EQ(Record().DoneGuides, Ints{9});

    Claim(10);  // every step fails: done at once
    Step();
    EXPECT_EQ(Record().DoneGuides, (Ints{9, 10}));
    EXPECT_TRUE(m_Guides->IsMainGuidesOver());
}

TEST_F(GuideMgrTest, AStepAbove899999OpensNoGuideWindow)
{
    StartMainPage();
    Claim(11);
    Steps(2);
    // The events still go out for step 900001; the guide window alone is missing.
    EXPECT_EQ(TakeEvents(), (Texts{"start 11", "step 900001"}));
    for (const std::string& call : m_Windows.Take())
    {
        EXPECT_NE(call, "open UIGuide");
    }
}

TEST_F(GuideMgrTest, TheActionDelayRunsOnRealTime)
{
    StartMainPage();
    Claim(8);
    Step();
    StepDone(801);
    // Game time stands still, yet 0.5 s of frame time pass and step 802 shows, so its delay
    // ignores the time scale.
    Platform::Time::SetTimeScale(0);
    Step(0.5);
    Platform::Time::SetTimeScale(1);
    EXPECT_EQ(m_Guides->currentMainGuideStep, 802);
    EXPECT_EQ(TakeEvents().back(), "step 802");
}

TEST_F(GuideMgrTest, NothingStartsWhileSwitchedOff)
{
    StartMainPage();
    Battle::EcoModeSwitchEvent::SendEventMessage(true);
    EXPECT_FALSE(m_Guides->IsRunning());
    Claim(4);
    Steps(2);
    EXPECT_EQ(m_Guides->currentMainGuide, 0);
    Battle::EcoModeSwitchEvent::SendEventMessage(false);
    // Guide 5 starts within the call that ends eco mode, without waiting for a frame.
    EXPECT_EQ(m_Guides->currentMainGuide, 5);
}

TEST_F(GuideMgrTest, ShowFailedTipsFollowsTheRunningGuide)
{
    StartMainPage();
    EXPECT_TRUE(m_Guides->IsMainGuidingShowFailedTips());
    Claim(4);
    Step();
    EXPECT_FALSE(m_Guides->IsMainGuidingShowFailedTips());
    StepDone(501);
    // Stage 2 queues guides 2 and 3. Guide 2 waits for the shop, so guide 3, whose row allows the
    // tips, runs.
    Battle::StagePassedEvent::SendEventMessage(Cfg::StageType::Main, 2, 2);
    Step();
    EXPECT_EQ(m_Guides->currentMainGuide, 3);
    EXPECT_TRUE(m_Guides->IsMainGuidingShowFailedTips());
}

TEST_F(GuideMgrTest, FinishingAGuideThatIsNotRunningIsRefused)
{
    StartMainPage();
    EXPECT_THROW(
        {
            try
            {
                m_Guides->FinishGuide(5);
            }
            catch (const std::logic_error& e)
            {
                // The inner catch checks the text and throws on, so that EXPECT_THROW can still
                // check the type.
                EXPECT_STREQ(e.what(), "Finish Guide Id Error");
                throw;
            }
        },
        std::logic_error);
    EXPECT_THROW(m_Guides->FinishGuide(7), std::logic_error);  // a weak guide not queued
    // A step report of no running step changes nothing.
    StepDone(501);
    // Unlike FinishGuide, the step report warns instead of throwing, and the record stays as it
    // was.
    EXPECT_TRUE(Record().DoneGuides.empty());
    EXPECT_TRUE(m_Log.Contains(LogType::Warning, "GuideStepOver of a step that is not running: 501"));
}

class GuidesSwitchedOffTest : public GuideMgrTest
{
protected:
    // Set in the constructor, because SetUp already writes the flag into the common table.
    GuidesSwitchedOffTest() { m_GuideEnable = false; }
};

TEST_F(GuidesSwitchedOffTest, GuidesAreQueuedAndSavedButNeverStart)
{
    StartMainPage();
    Claim(4);
    Steps(3);
    // StartMainPage asked for running, but the table's switch outranks it. Triggers still queue
    // and save guide 5.
    EXPECT_FALSE(m_Guides->IsRunning());
    EXPECT_EQ(m_Guides->currentMainGuide, 0);
    EXPECT_EQ(m_Guides->MainGuides, Ints{5});
    EXPECT_EQ(Record().DoingGuides, Ints{5});
}

// Stands on plain Test: the guide fixture's SetUp creates GuideMgr itself, and the exception would
// leave from there.
class MalformedGuideTest : public ::testing::Test
{
};

TEST_F(MalformedGuideTest, ANumericTriggerThatIsNoNumberIsADataError)
{
    std::map<std::string, std::string> sources = {
        {"global_tbguide", Rows({GuideRow({.Id = 1, .FirstStep = 101, .Triggers = {C(7, {"five"})}})})},
        {"global_tbguidestep", Rows({StepRow({.Id = 101, .GuideId = 1})})}};
    // The tables load without complaint, since a parameter is just text to them. The number is
    // read when GuideMgr is created, so the error shows then and not at the first passed stage.
    TestCfg::LoadedTables tables(TestCfg::BuildFiles(sources));
    Platform::SingletonRegistry registry;
    FakeWindows windows;
    EXPECT_THROW(registry.CreateSingleton<GuideMgr>(0, GuideMgr::Setup{&windows}), Cfg::ConfigFormatError);
}

}  // namespace
}  // namespace Ostrand::Game::Testing
