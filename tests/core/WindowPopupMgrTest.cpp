#include <gtest/gtest.h>

// Rows are written with designated initializers that leave the other fields at their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include <string>
#include <vector>

#include "GuideFixture.h"
#include "config/shared/Drops.h"
#include "core/events/GuideTaskEvents.h"
#include "core/util/TimeHelper.h"

namespace Ostrand::UI
{
// Pop-up windows of the tests, known by their full type names.
class UITestRewardA
{
};
class UITestRewardB
{
};
}  // namespace Ostrand::UI

namespace Ostrand::Game::Testing
{
namespace
{

using Texts = std::vector<std::string>;

const std::string RewardA = "Ostrand.UI.UITestRewardA";

class WindowPopupMgrTest : public GuideTest
{
protected:
    std::map<std::string, std::string> Sources() const override
    {
        return {
            // A main guide queued by claiming task 1.
            {"global_tbguide",
             Rows({GuideRow({.Id = 1, .FirstStep = 101, .Triggers = {GuideConfigJson(6, {"1"})}})})},
            {"global_tbguidestep", Rows({StepRow({.Id = 101, .GuideId = 1})})},
            {"global_tbsystemunlock", Rows({UnlockRow(1, {"Daily7", "PremiumMergeCard"}, "None", 0)})},
        };
    }
    void EditCommon(Cfg::Global::CfgCommon& common) const override { common.Daily7.resize(7); }

    std::vector<std::string> Queue() const
    {
        std::vector<std::string> names;
        for (const auto& item : m_Popups->windowQueue)
        {
            names.push_back(FakeWindows::Short(item.WindowName));
        }
        return names;
    }
};

TEST_F(WindowPopupMgrTest, WindowsOpenOneAtATimeInTheirOrder)
{
    m_Popups->PushWindow<UI::UITestRewardA>({7});
    m_Popups->PushWindow<UI::UITestRewardB>();
    EXPECT_EQ(m_Windows.Take(), Texts{"open UITestRewardA"});
    EXPECT_EQ(m_Windows.Data.back().Get<int>(0), 7);
    Step();
    Closed("Ostrand.UI.UIShop");  // not the head: nothing changes
    EXPECT_EQ(Queue(), (Texts{"UITestRewardA", "UITestRewardB"}));
    EXPECT_TRUE(m_Windows.Take().empty());
    Closed(RewardA);
    EXPECT_EQ(m_Windows.Take(), Texts{"open UITestRewardB"});
    EXPECT_EQ(Queue(), Texts{"UITestRewardB"});
    // The same window twice: the second after the first.
    m_Popups->PushWindow<UI::UITestRewardB>();
    Closed("Ostrand.UI.UITestRewardB");
    EXPECT_EQ(m_Windows.Take(), Texts{"open UITestRewardB"});
    Closed("Ostrand.UI.UITestRewardB");
    EXPECT_TRUE(m_Popups->windowQueue.empty());
    EXPECT_EQ(m_Popups->curWindowOperation, nullptr);
}

TEST_F(WindowPopupMgrTest, AMainGuideQueuedOrRunningHoldsTheQueue)
{
    StartMainPage();
    AssignmentComplete::SendEventMessage(1);  // queued, not started before the next frame
    m_Popups->PushWindow<UI::UITestRewardA>();
    EXPECT_TRUE(m_Windows.Take().empty());
    Step();
    EXPECT_TRUE(m_Guides->IsMainGuiding());
    // A window of the head's type opened by someone else and closed does not take the head's turn.
    Closed(RewardA);
    EXPECT_EQ(Queue(), Texts{"UITestRewardA"});
    Step();
    for (const std::string& call : m_Windows.Take())
    {
        EXPECT_EQ(call.find("UITestReward"), std::string::npos) << call;
    }
    StepDone(101);
    EXPECT_EQ(m_Windows.Take(), Texts{"open UITestRewardA"});
}

// The first guide of a new player stays queued while the guides are switched off.
class WindowPopupMgrGuidesOffTest : public WindowPopupMgrTest
{
protected:
    WindowPopupMgrGuidesOffTest()
    {
        m_GuideEnable = false;
        m_InitialGuide = 1;
    }
};

TEST_F(WindowPopupMgrGuidesOffTest, AGuideThatCannotStartHoldsNothingBack)
{
    StartMainPage();
    Step();
    ASSERT_FALSE(m_Guides->IsMainGuidesOver());
    m_Popups->PushWindow<UI::UITestRewardA>();
    EXPECT_EQ(m_Windows.Take(), Texts{"open UITestRewardA"});
}

TEST_F(WindowPopupMgrTest, AWindowThatCannotOpenGivesWayToTheNext)
{
    m_Windows.Refuse = {RewardA};
    m_Popups->PushWindow<UI::UITestRewardA>();
    m_Popups->PushWindow<UI::UITestRewardB>();
    Step();
    EXPECT_EQ(m_Windows.Take(), (Texts{"open UITestRewardA", "open UITestRewardB"}));
    EXPECT_EQ(Queue(), Texts{"UITestRewardB"});
    EXPECT_TRUE(
        m_Log.Contains(Platform::LogType::Error, "Pop-up window Ostrand.UI.UITestRewardA did not open"));
}

TEST_F(WindowPopupMgrTest, TheMainPageQueuesItsOffersInOrder)
{
    m_Popups->TryPushPopupWindows();
    EXPECT_EQ(Queue(), (Texts{"UIDaily", "UIAutoMergeAdvPack"}));
    EXPECT_EQ(m_Windows.Take(), Texts{"open UIDaily"});
}

TEST_F(WindowPopupMgrTest, TheDailyGiftWaitsForTomorrowOnceTakenToday)
{
    Record().Daily7 = std::vector<int>{static_cast<int>(TimeHelper::GetTimeStamp())};
    m_Popups->TryPushPopupWindows();
    EXPECT_EQ(Queue(), Texts{"UIAutoMergeAdvPack"});
    Record().Daily7 = std::vector<int>(7, 1);  // every day taken
    EXPECT_FALSE(m_Data->IsShowDaily7());
}

}  // namespace
}  // namespace Ostrand::Game::Testing
