#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GuideFixture.h"
#include "core/events/BattleEvents.h"
#include "config/global/CfgGuide.h"
#include "config/global/CfgGuideStep.h"
#include "config/global/CfgProps.h"
#include "core/events/GuideTaskEvents.h"
#include "core/events/PropsEvents.h"

namespace Ostrand::Game::Testing
{
namespace
{

using Ints = std::vector<int>;

std::string DefaultTable(const std::string& name)
{
    const std::filesystem::path path =
        std::filesystem::path(OSTRAND_TEST_SOURCE_DIR) / ".." / ".." / "data" / "tables" / (name + ".json");
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A new account with the default data's guides and first guide, the guides switched on as a build that
// ships its tutorial has them.
class DefaultGuidesTest : public GuideTest
{
protected:
    DefaultGuidesTest()
    {
        const auto initial = nlohmann::json::parse(DefaultTable("global_tbinitial"), nullptr, false);
        if (!initial.is_discarded() && initial.contains("rows") && !initial["rows"].empty())
        {
            m_InitialGuide = initial["rows"][0].value("InitialGuide", 0);
        }
    }

    std::map<std::string, std::string> Sources() const override
    {
        return {{"global_tbguide", DefaultTable("global_tbguide")},
                {"global_tbguidestep", DefaultTable("global_tbguidestep")}};
    }

    void SetUp() override
    {
        GuideTest::SetUp();
        // The guide window and the task bar that shows push-task steps: the player does what a step
        // shows once it is on screen.
        m_Group.Add<GuideStepStartEvent>([this](GuideStepStartEvent& e)
                                         { m_Shown.push_back(e.GuideStepId); });
    }

    // Plays every guide that runs, main and weak, until none is left; false when they do not come to
    // an end.
    bool PlayGuides()
    {
        auto over = [this]
        { return m_Guides->IsMainGuidesOver() && m_Guides->WeakGuides.empty() && m_Guides->WeakGuidesCurrentStep.empty(); };
        for (int frame = 0; frame < 200 && !over(); ++frame)
        {
            Step(0.1);
            for (int step : std::exchange(m_Shown, {}))
            {
                StepDone(step);
            }
        }
        return over();
    }

    Platform::ListenerGroup m_Group;
    Ints m_Shown;
};

TEST_F(DefaultGuidesTest, ANewAccountsFirstGuideRunsToItsEndAndIsRecordedDone)
{
    ASSERT_NE(m_InitialGuide, 0);
    EXPECT_EQ(Record().DoingGuides, Ints{m_InitialGuide});
    StartMainPage();
    Step();
    // A main guide: it waits for the main page's tab bar on top.
    EXPECT_EQ(m_Guides->currentMainGuide, 0);
    EXPECT_EQ(m_Guides->MainGuides, Ints{m_InitialGuide});
    m_Windows.Top = "Ostrand.UI.UIMainTab";
    Step();
    EXPECT_EQ(m_Guides->currentMainGuide, m_InitialGuide);

    ASSERT_TRUE(PlayGuides());
    // Its end queues the hints that point at the first task's claim and at the board's merges.
    EXPECT_EQ(Record().DoneGuides, (Ints{m_InitialGuide, 8, 5}));
    EXPECT_TRUE(Record().DoingGuides.empty());
    ASSERT_GE(m_Analytics.size(), 4u);
    EXPECT_EQ(m_Analytics.front(), "guide_start " + std::to_string(m_InitialGuide) + "/0");
    EXPECT_EQ(m_Analytics.back(), "guide_over 5/0");
    Step();  // the save asked for goes out
    EXPECT_NE(StoredRecord(Uid).find("\"DoneGuides\":[1,8,5]"), std::string::npos);
}

TEST_F(DefaultGuidesTest, EveryTriggerKindQueuesItsGuide)
{
    std::set<int> kinds;
    for (const Cfg::Global::CfgGuide* guide : Cfg::Global::TbGuide::Instance()->DataList())
    {
        for (const Cfg::GuideConfig& trigger : guide->Triggers)
        {
            kinds.insert(trigger.Type);
        }
    }
    EXPECT_EQ(kinds, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));

    Cfg::Global::CfgProps skillTicket;
    skillTicket.Id = 21;
    m_Guides->Init();
    // Guide 6 done lets the rewards guide queue; done after Init, it still queues itself.
    Record().DoneGuides.push_back(6);
    struct Case
    {
        const char* name;
        std::function<void()> send;
        Ints main;
        Ints weak;
    };
    const Case cases[] = {
        {"guide 1 ends", [this] { m_Guides->TryTriggerGuide(GuideMgr::GuideFinished, 1); }, {}, {5, 8}},
        {"step 201 ends", [this] { m_Guides->TryTriggerGuide(GuideMgr::GuideStepOver, 201); }, {11}, {}},
        {"the dungeons open", [this] { Opened("Ostrand.UI.UIDungeons"); }, {6}, {}},
        {"the dungeon rewards close", [this] { Closed("Ostrand.UI.UIDungeonRewards"); }, {7}, {}},
        {"task 1 completed", [] { AssignmentChange::SendEventMessage(1, true, 1); }, {12}, {8}},
        {"task 2 claimed", [] { AssignmentComplete::SendEventMessage(2); }, {}, {10}},
        {"stage 8 passed", [] { Battle::StagePassedEvent::SendEventMessage(Cfg::StageType::Main, 8, 8); }, {}, {5}},
        {"a boss lost", [] { Battle::StageFailedEvent::SendEventMessage(Cfg::StageType::Main, 5, true); }, {}, {5}},
        {"a skill ticket gained",
         [&skillTicket] { PropsNumUpdateEvent::SendEventMessage(&skillTicket, 1, 1, false); }, {}, {10}},
        {"main stage 4 starts",
         [] { Battle::UpdateStageInfoEvent::SendEventMessage(Cfg::StageType::Main, 4, 0, false, -1); }, {}, {5}},
        // The best-item guides wait for their own windows.
        {"the weapons open", [this] { Opened("Ostrand.UI.UIEquipment"); }, {2}, {}},
        {"the skills open", [this] { Opened("Ostrand.UI.UISkills"); }, {3}, {}},
        {"the pets open", [this] { Opened("Ostrand.UI.UIPet"); }, {4}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_Guides->MainGuides.clear();
        m_Guides->WeakGuides.clear();
        c.send();
        EXPECT_EQ(m_Guides->MainGuides, c.main);
        EXPECT_EQ(m_Guides->WeakGuides, c.weak);
    }
}

}  // namespace
}  // namespace Ostrand::Game::Testing
