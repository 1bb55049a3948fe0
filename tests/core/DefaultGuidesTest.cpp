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
        auto over = [this] { return m_Guides->IsMainGuidesOver() && m_Guides->WeakGuidesCurrentStep.empty(); };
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
    // Weak until the tutorial gives it steps: it runs beside the main guides and holds nothing back.
    EXPECT_EQ(m_Guides->currentMainGuide, 0);
    EXPECT_TRUE(m_Guides->WeakGuidesCurrentStep.contains(m_InitialGuide));

    ASSERT_TRUE(PlayGuides());
    // The first guide's end and its last step queue the guides that follow it.
    EXPECT_EQ(Record().DoneGuides, (Ints{m_InitialGuide, 2, 11}));
    EXPECT_TRUE(Record().DoingGuides.empty());
    ASSERT_GE(m_Analytics.size(), 4u);
    EXPECT_EQ(m_Analytics.front(), "guide_start " + std::to_string(m_InitialGuide) + "/0");
    EXPECT_EQ(m_Analytics.back(), "guide_over 11/0");
    Step();  // the save asked for goes out
    EXPECT_NE(StoredRecord(Uid).find("\"DoneGuides\":[1,2,11]"), std::string::npos);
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
        int guide;
    };
    const Case cases[] = {
        {"guide 1 ends", [this] { m_Guides->TryTriggerGuide(GuideMgr::GuideFinished, 1); }, 2},
        {"step 201 ends", [this] { m_Guides->TryTriggerGuide(GuideMgr::GuideStepOver, 201); }, 11},
        {"the dungeons open", [this] { Opened("Ostrand.UI.UIDungeons"); }, 6},
        {"the dungeon rewards close", [this] { Closed("Ostrand.UI.UIDungeonRewards"); }, 7},
        {"task 1 completed", [] { AssignmentChange::SendEventMessage(1, true, 1); }, 8},
        {"task 2 claimed", [] { AssignmentComplete::SendEventMessage(2); }, 9},
        {"stage 8 passed", [] { Battle::StagePassedEvent::SendEventMessage(Cfg::StageType::Main, 8, 8); }, 4},
        {"a boss lost", [] { Battle::StageFailedEvent::SendEventMessage(Cfg::StageType::Main, 5, true); }, 5},
        {"a skill ticket gained",
         [&skillTicket] { PropsNumUpdateEvent::SendEventMessage(&skillTicket, 1, 1, false); }, 10},
        {"main stage 4 starts",
         [] { Battle::UpdateStageInfoEvent::SendEventMessage(Cfg::StageType::Main, 4, 0, false, -1); }, 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_Guides->MainGuides.clear();
        m_Guides->WeakGuides.clear();
        c.send();
        const bool weak = Cfg::Global::TbGuide::Instance()->GetOrDefault(c.guide)->IsWeak;
        EXPECT_EQ(weak ? m_Guides->WeakGuides : m_Guides->MainGuides, Ints{c.guide});
        EXPECT_EQ(weak ? m_Guides->MainGuides : m_Guides->WeakGuides, Ints{});
    }
}

}  // namespace
}  // namespace Ostrand::Game::Testing
