/*
 * Plays a two-step guide on the real window stack and guide window, tapping the dialogs through
 * the raycaster, and checks that the guide finishes, is saved and reported, and only then lets a
 * waiting pop-up open. A second test passes stages to see a feature unlock once and light its
 * badge. The fixture writes its own small tables and builds the scene, canvas and stack in
 * BeforeServices, which needs the engine to exist already. Tests then drive frames with Step and
 * TapDialog and read the record, the journal of events and the analytics.
 */
#include <gtest/gtest.h>

// Rows are written with designated initializers that leave the other fields at their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "GuideFixture.h"
#include "core/events/BattleEvents.h"
#include "core/events/GuideTaskEvents.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/TestPointer.h"
#include "platform/ui/WindowStack.h"
#include "ui/shell/UIGuide.h"
#include "ui/shell/UIWaiting.h"

namespace Ostrand::UI
{
// A gift offer that opens on its own.
class UITestGift final : public Platform::UIWindow
{
public:
    static constexpr int Layer = 10000;
    static constexpr bool FullScreen = false;
};
}  // namespace Ostrand::UI

namespace Ostrand::Game::Testing
{
namespace
{

using Texts = std::vector<std::string>;

// Two speech steps without a guider; a dialog's text id and positions as the tables write them.
const std::vector<std::string> Speech = {"1", "0", "0", "", "talk", "1", "10001"};

// A new account on the real window stack and the real guide window; the player taps each step's
// dialog through the raycaster.
class FirstGuideTest : public GuideTest
{
protected:
    // Set in the constructor because gtest calls SetUp only after it, so the values are in place
    // before any set-up code runs. Stage 3 is the one the unlock row in Sources refers to.
    FirstGuideTest()
    {
        m_InitialGuide = 1;
        m_MainStages = {3};
    }

    std::map<std::string, std::string> Sources() const override
    {
        // Guide 1 starts at step 101, which leads to 102 through NextId; 102 names no next step,
        // so the guide ends there. The unlock row ties the Pet feature to stage 3 for the second
        // test.
        return {
            {"global_tbguide", Rows({GuideRow({.Id = 1, .FirstStep = 101})})},
            {"global_tbguidestep",
             Rows({StepRow({.Id = 101, .GuideId = 1, .NextId = 102, .PauseBattle = true, .ActionParams = Speech}),
                   StepRow({.Id = 102, .GuideId = 1, .ActionDelay = 0.5, .ActionParams = Speech})})},
            {"global_tbsystemunlock", Rows({UnlockRow(1, {"Pet"}, "Stage", 3)})},
        };
    }

    void BeforeServices() override
    {
        Platform::Screen::SetResolution(1080, 1920);
        // The scene comes before the objects made below, and TearDown lets it go last.
        m_Scene = std::make_unique<Platform::Scene>("FirstGuide");
        Platform::GameObject& canvas = Platform::GameObject::CreateUI("Canvas");
        canvas.AddComponent<Platform::Canvas>();
        canvas.AddComponent<Platform::GraphicRaycaster>();
        Platform::GameObject::CreateUI("Desktop", &canvas.GetTransform());
        // Inactive, so whatever is parked under it is inactive in the hierarchy too, even if its
        // own flag is on.
        Platform::GameObject::CreateUI("DesktopCache", &canvas.GetTransform()).SetActive(false);
        m_Stack = std::make_unique<Platform::WindowStack>(*m_Engine);
        // The canvas is handed over with its two child layers already in place. A failed ASSERT
        // leaves only this function, so no window type would be registered after it.
        ASSERT_TRUE(m_Stack->Initialize(canvas));
        m_Stack->Register<UI::UITestGift>();
        m_Stack->Register<UI::UIGuide>();
        m_Stack->Register<UI::UIWaiting>();
    }
    // No host is handed to the base fixture, as the windows here live on m_Stack.
    UIWindowHost* Host() override { return nullptr; }

    void TearDown() override
    {
        // The stack was built on *m_Engine, so it goes before the base fixture takes its own parts
        // down.
        m_Stack.reset();
        GuideTest::TearDown();
        m_Scene.reset();
    }

    // Frames until the guide window shows its dialog, then a tap on its button; false when none came.
    bool TapDialog()
    {
        // Looks before it steps, so a dialog already on screen is tapped without a further frame.
        // After 120 frames without one it gives up.
        for (int frame = 0; frame < 120; ++frame)
        {
            const auto* guide = m_Stack->GetWindow<UI::UIGuide>();
            // The order matters: the window may not exist yet, and its Comps are read only once it
            // is prepared. The button is checked through the whole hierarchy, since a hidden
            // parent would hide it as well.
            if (guide != nullptr && guide->IsPrepared() && guide->Comps.mTransDialog->GetGameObject().ActiveSelf() &&
                guide->Comps.mOBtnDialogMask->GetGameObject().ActiveInHierarchy())
            {
                // True only if the tap landed on the dialog's own button. With another object on
                // top the result is false at once, without a second try.
                return m_Pointer.Tap(guide->Comps.mOBtnDialogMask->GetGameObject()) ==
                       &guide->Comps.mOBtnDialogMask->GetGameObject();
            }
            Step();
        }
        return false;
    }

    std::size_t Position(const std::string& entry) const
    {
        // An entry that never came gives the journal's size, which is past all real positions. A
        // comparison of two positions therefore needs a separate check that the later entry
        // exists.
        return static_cast<std::size_t>(std::find(m_Journal.begin(), m_Journal.end(), entry) -
                                        m_Journal.begin());
    }

    std::unique_ptr<Platform::Scene> m_Scene;
    std::unique_ptr<Platform::WindowStack> m_Stack;
    Platform::ListenerGroup m_Group;
    Texts m_Journal;
    Platform::EventSystem m_Events;
    // Keeps to m_Events, which has to stay declared above it, because members are built in the
    // order of their declaration.
    Platform::TestPointer m_Pointer{m_Events};
};

TEST_F(FirstGuideTest, ANewAccountsFirstGuideRunsToItsEndBeforeThePopUps)
{
    EXPECT_EQ(Record().DoingGuides, std::vector<int>{1});
    m_Group.Add<Platform::UIWindowOpened>(
        [this](Platform::UIWindowOpened& e)
        { m_Journal.push_back("opened " + FakeWindows::Short(e.WindowName)); });
    m_Group.Add<GuideOverEvent>([this](GuideOverEvent& e)
                                { m_Journal.push_back("over " + std::to_string(e.GuideId)); });

    StartMainPage();
    // Pushed while the guide is still to be played, so the gift has to wait for its end.
    m_Popups->PushWindow<UI::UITestGift>();
    // One tap for step 101 and one for 102. The 0.5 s delay of the second step passes in the
    // frames that TapDialog itself runs.
    ASSERT_TRUE(TapDialog());
    ASSERT_TRUE(TapDialog());
    Steps(12);

    EXPECT_TRUE(Record().DoingGuides.empty());
    EXPECT_EQ(Record().DoneGuides, std::vector<int>{1});
    EXPECT_TRUE(m_Guides->IsMainGuidesOver());
    // Two openings for two steps: the window is opened again for the second one.
    EXPECT_EQ(std::count(m_Journal.begin(), m_Journal.end(), "opened UIGuide"), 2);
    EXPECT_LT(Position("over 1"), Position("opened UITestGift"));
    // Needed beside the comparison above, which would also hold if the gift had never opened.
    EXPECT_TRUE(m_Stack->HasWindow("Ostrand.UI.UITestGift"));
    EXPECT_FALSE(m_Stack->HasWindow("Ostrand.UI.UIWaiting"));
    // Entries read guide/step, with step 0 for the guide as a whole, so the pair for 1/0 encloses
    // the pairs of both steps.
    EXPECT_EQ(m_Analytics, (Texts{"guide_start 1/0", "guide_start 1/101", "guide_over 1/101",
                                  "guide_start 1/102", "guide_over 1/102", "guide_over 1/0"}));
    // Saved with the guide done.
    EXPECT_NE(StoredRecord(Uid).find("\"DoneGuides\":[1]"), std::string::npos);
}

TEST_F(FirstGuideTest, AFeatureOpenedByAStageLightsItsBadgeOnce)
{
    // The pets' tab lights its badge when the feature opens, as the screens do.
    int announced = 0;
    m_Group.Add<SystemUnLockChange>(
        [this, &announced](SystemUnLockChange& e)
        {
            ++announced;
            if (e.SystemUnLockType == Cfg::SystemUnLockType::Pet)
            {
                m_RedDots->ShowRedDotNode(RedDotMgr::PetUnlock);
            }
        });
    EXPECT_TRUE(m_Unlocks->CheckSystemIsLocked(Cfg::SystemUnLockType::Pet));
    // The record is moved on before the event goes out, so a listener that reads it finds the
    // stage already reached.
    Record().MaxMainStageId = 3;
    Battle::StagePassedEvent::SendEventMessage(Cfg::StageType::Main, 3, 3);
    Record().MaxMainStageId = 4;
    // Stage 4 lies past the stage 3 that the unlock row asks for, so a feature announced afresh on
    // each passed stage would bring the count to 2.
    Battle::StagePassedEvent::SendEventMessage(Cfg::StageType::Main, 4, 4);
    EXPECT_EQ(announced, 1);
    EXPECT_FALSE(m_Unlocks->CheckSystemIsLocked(Cfg::SystemUnLockType::Pet));
    EXPECT_TRUE(m_RedDots->IsLogicAlreadyShow(RedDotMgr::PetUnlock));
    EXPECT_EQ(m_RedDots->GetRedDotCount(RedDotMgr::Root), 1);
}

}  // namespace
}  // namespace Ostrand::Game::Testing
