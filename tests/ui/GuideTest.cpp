// The tutorial overlay over the main screen and tab bar of a new account: steps opened as the guide
// manager opens them, dialogs, masks with their holes and hands tapped and dragged through the
// raycaster, the immediate actions, weak hints beside a main step, and what a step's end sends.
#include "WindowFixture.h"

#include <string>
#include <vector>

#include "../platform/CapturedLog.h"
#include "config/global/CfgGuideStep.h"
#include "core/events/GrowthEvents.h"
#include "core/events/GuideTaskEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/guide/GuideMgr.h"
#include "platform/EventBus.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/shell/UIGuide.h"
#include "ui/shell/UIMain.h"
#include "ui/shell/UIMainTab.h"
#include "ui/shell/UITips.h"

namespace Ostrand::UI::Testing
{
namespace
{

using Cfg::GuideActionType;
using Cfg::Global::CfgGuideStep;
using Params = std::vector<std::string>;

// Passed as a dialog parameter, so the guide loads the figure from this path and the dialog
// appears only some frames after the step is shown.
constexpr const char* Guider = "Assets/Res/Spine/Guider/Guider.json";
// Main guide 1 and weak guide 8 of the default tables.
constexpr int MainGuide = 1;
// A step's guide decides whether it is listed as a main step or as a weak hint beside one, so
// push-task steps are made with this id.
constexpr int WeakGuide = 8;

// Fills just the fields the overlay tests need and leaves the rest at their defaults. The result
// is a plain value, and the caller has to keep it alive while the guide lists it.
CfgGuideStep MakeStep(int id, GuideActionType type, Params params, int guide = MainGuide)
{
    CfgGuideStep step;
    step.Id = id;
    step.GuideId = guide;
    step.ActionType = type;
    step.ActionParams = std::move(params);
    return step;
}

// The order is fixed: backdrop flag, height of the dialog, side, guider file, animation, number of
// plays, text id. Steps that join a dialog with a mask append the mask's own parameters after
// these seven.
Params DialogParams(const std::string& backdrop, int side, int count, const std::string& animation = "talk")
{
    return {backdrop, "200", std::to_string(side), Guider, animation, std::to_string(count), "95001"};
}

// The tests share one target button and three lists of received events. Steps go in through Show,
// and m_Over tells which of them ended and in what order.
class GuideTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        m_Engine->Singletons().CreateSingleton<Game::GuideMgr>();
        m_Main = Open<UIMain>();
        m_Tab = Open<UIMainTab>();
        ASSERT_NE(m_Main, nullptr);
        ASSERT_NE(m_Tab, nullptr);
        // A plain control on the desktop that counts its clicks, aimed at by path.
        Platform::GameObject& desktop = m_Main->Panel()->GetTransform().Parent()->GetGameObject();
        // Hung beside the window panels and not inside one, so closing a window does not take the
        // target along. The name is the path that the steps give for it.
        m_Target = &Platform::GameObject::CreateUI("GuideTarget", &desktop.GetTransform());
        // The click test reads this size back from the mask's hole.
        m_Target->GetRectTransform()->SetSizeDelta({200, 120});
        m_Target->GetRectTransform()->SetAnchoredPosition({-200, 300});
        m_Target->AddComponent<Platform::Image>();
        m_Target->AddComponent<Platform::Button>().OnClick().AddListener([this] { ++m_Clicks; });
        // Appends in the order of arrival, so comparing the whole vector checks the order of the
        // ends as well as their number.
        m_Listeners.Add<Game::GuideStepOverEvent>([this](Game::GuideStepOverEvent& e) { m_Over.push_back(e.GuideStepId); });
        m_Listeners.Add<Game::ResetSkillCdEvent>([this](Game::ResetSkillCdEvent& e) { m_Reset.push_back(e.Index); });
        m_Listeners.Add<Game::UIDungeonJumpEvent>([this](Game::UIDungeonJumpEvent& e) { m_Jump.push_back(e.Index); });
    }
    void TearDown() override
    {
        // The time scale is shared by everything that runs; putting it back here keeps a test that
        // stopped the game from stopping the next one.
        Platform::Time::SetTimeScale(1);
        m_Listeners.RemoveAll();
        WindowTest::TearDown();
    }

    // Hands the step over by address, as the game does with a table row. The guide keeps that
    // pointer, so the step must outlive its listing. With the window already open, the step joins
    // those listed. The result is null when an immediate action has ended the step and closed the
    // window.
    UIGuide* Show(const CfgGuideStep& step)
    {
        std::vector<std::any> data;
        data.emplace_back(&step);
        return Open<UIGuide>(Platform::UserData(std::move(data)));
    }
    // Null once the last step has ended and the window is gone, so MaskAlpha may be used only
    // while a step is listed.
    UIGuide* Guide() { return Stack().GetWindow<UIGuide>(); }
    // Looks at the parents too: a node that is switched on below a hidden parent counts as hidden.
    static bool Active(const Platform::Component* node) { return node->GetGameObject().ActiveInHierarchy(); }
    float MaskAlpha() { return Guide()->Comps.mImgMask->Alpha(); }

    UIMain* m_Main = nullptr;
    UIMainTab* m_Tab = nullptr;
    Platform::GameObject* m_Target = nullptr;
    int m_Clicks = 0;
    std::vector<int> m_Over;
    std::vector<int> m_Reset;
    std::vector<int> m_Jump;
    Platform::ListenerGroup m_Listeners;
};

TEST_F(GuideTest, ADialogPlacesItsGuiderShowsOnceLoadedAndEndsOnItsButton)
{
    struct Case
    {
        int Side;
        float BubbleX;
        float GuiderX;
        bool Mirrored;
    };
    // The bubble and the guider stand on opposite sides. Side 0 has the guider on the left at
    // -240; sides 1 and 2 both have it at 240, and only side 1 turns it round.
    for (const Case c : {Case{0, 65, -240, false}, Case{1, -65, 240, true}, Case{2, -65, 240, false}})
    {
        SCOPED_TRACE(c.Side);
        const CfgGuideStep step = MakeStep(101, GuideActionType::Dialog, DialogParams("1", c.Side, 3));
        UIGuide* guide = Show(step);
        ASSERT_NE(guide, nullptr);
        UIGuideComps& comps = guide->Comps;
        // The dialog stays hidden until the guider has loaded, so the positions below cannot be
        // read right after Show.
        ASSERT_TRUE(FramesUntil([&] { return Active(comps.mTransDialog); }));
        // The second dialog parameter, "200".
        EXPECT_EQ(comps.mTransDialogRange->AnchoredPosition().y, 200);
        EXPECT_EQ(comps.mRectDialogBg->AnchoredPosition().x, c.BubbleX);
        EXPECT_EQ(comps.mRectGuider->AnchoredPosition(), (Platform::Vector2{c.GuiderX, -100}));
        // The guider is turned by a negative x scale, so the sign is what matters and not the
        // size.
        EXPECT_EQ(comps.mRectGuider->LocalScale().x < 0, c.Mirrored);
        EXPECT_TRUE(Active(comps.mTransDialogMask));
        EXPECT_EQ(comps.mTmpDialogTxt->GetText(), "Welcome to Ostrand! Let me show you around.");
        EXPECT_TRUE(comps.mSpineGuider->IsValid());
        // Three plays of the animation, then "idle" for ever.
        Platform::AnimationTracks& tracks = comps.mSpineGuider->Tracks();
        ASSERT_TRUE(tracks.Current(0));
        EXPECT_EQ(tracks.Current(0)->AnimationName(), "talk");
        EXPECT_EQ(tracks.Queue(0).size(), 3u);
        // Long enough for the three plays to end and the idle loop to take over.
        Seconds(3.2);
        ASSERT_TRUE(tracks.Current(0));
        EXPECT_EQ(tracks.Current(0)->AnimationName(), "idle");
        EXPECT_TRUE(tracks.Current(0)->Loop);

        // Tap returns the object the raycaster hit. Comparing it shows that nothing lies above the
        // dialog's button, not just that a click arrived.
        EXPECT_EQ(Tap(comps.mOBtnDialogMask->GetGameObject()), &comps.mOBtnDialogMask->GetGameObject());
        EXPECT_EQ(m_Over, std::vector<int>{101});
        EXPECT_FALSE(Stack().HasWindow<UIGuide>());
        // The next side uses the same step id, so a leftover entry would spoil its comparison.
        m_Over.clear();
    }
    // Count 0 loops the named animation.
    const CfgGuideStep loop = MakeStep(102, GuideActionType::Dialog, DialogParams("0", 0, 0));
    UIGuide* guide = Show(loop);
    ASSERT_TRUE(FramesUntil([&] { return Active(guide->Comps.mTransDialog); }));
    // The first parameter is "0" here: the dialog comes without its dark backdrop.
    EXPECT_FALSE(Active(guide->Comps.mTransDialogMask));
    ASSERT_TRUE(guide->Comps.mSpineGuider->Tracks().Current(0));
    EXPECT_TRUE(guide->Comps.mSpineGuider->Tracks().Current(0)->Loop);
    EXPECT_EQ(guide->Comps.mSpineGuider->Tracks().Current(0)->AnimationName(), "talk");
}

TEST_F(GuideTest, AGuiderWithoutItsAnimationLeavesTheDialogWithoutIt)
{
    Platform::Testing::CapturedLog log;
    // The file loads as usual; only "dance" is not in it. The step must not hang on that, because
    // the player could then never leave the dialog.
    const CfgGuideStep step = MakeStep(101, GuideActionType::Dialog, DialogParams("1", 0, 1, "dance"));
    UIGuide* guide = Show(step);
    ASSERT_TRUE(FramesUntil([&] { return Active(guide->Comps.mTransDialog); }));
    // The guider is hidden while the dialog and its button stay, so the tap below still ends the
    // step.
    EXPECT_FALSE(Active(guide->Comps.mRectGuider));
    EXPECT_TRUE(log.Contains(Platform::LogType::Warning, "has no animation \"dance\""));
    Tap(guide->Comps.mOBtnDialogMask->GetGameObject());
    EXPECT_EQ(m_Over, std::vector<int>{101});
}

TEST_F(GuideTest, AClickMaskSwallowsInputDuringItsDelayThenPassesThePressOnlyWhenAsked)
{
    for (const bool pass : {true, false})
    {
        SCOPED_TRACE(pass);
        m_Clicks = 0;
        m_Over.clear();
        // The parameters are the delay, the angle of the hand, whether the press goes on to the
        // target, and the target's path.
        const CfgGuideStep step = MakeStep(301, GuideActionType::MaskClick, {"0.5", "45", pass ? "1" : "0", "GuideTarget"});
        UIGuide* guide = Show(step);
        ASSERT_NE(guide, nullptr);
        UIGuideComps& c = guide->Comps;
        // The delay runs on unscaled time: a stopped game does not hold it.
        Platform::Time::SetTimeScale(0);
        // During the delay the mask is active but fully transparent. The player sees the plain
        // screen, yet the tap below lands on the mask and not on the target.
        EXPECT_TRUE(Active(c.mImgMask));
        EXPECT_EQ(MaskAlpha(), 0);
        EXPECT_FALSE(Active(c.mTransHand));
        EXPECT_EQ(Tap(*m_Target), &c.mImgMask->GetGameObject());
        EXPECT_EQ(m_Clicks, 0);
        // 0.6 s against a delay of 0.5 s, all of it with the time scale at 0. On scaled time the
        // mask would still be transparent here.
        Seconds(0.6);
        Platform::Time::SetTimeScale(1);
        EXPECT_FLOAT_EQ(MaskAlpha(), UIGuide::DarkAlpha);
        EXPECT_TRUE(Active(c.mTransMaskSoftness));
        ASSERT_TRUE(Active(c.mTransHand));
        EXPECT_EQ(c.mTransHand->LocalEulerAngles().z, 45);
        EXPECT_EQ(c.mTransHand->Position(), m_Target->GetTransform().Position());
        // The hole follows the target's rectangle, so it takes over the 200 x 120 given in SetUp.
        EXPECT_EQ(c.mUnmaskShowArea->FitTarget(), m_Target->GetRectTransform());
        EXPECT_EQ(c.mUnmaskShowArea->GetGameObject().GetRectTransform()->SizeDelta(), (Platform::Vector2{200, 120}));
        // The hole takes the tap over the target.
        EXPECT_EQ(Tap(*m_Target), &c.mUEPShowArea->GetGameObject());
        EXPECT_EQ(m_Over, std::vector<int>{301});
        // The step ends either way; the flag decides only whether the click is also handed on to
        // the button below the hole.
        EXPECT_EQ(m_Clicks, pass ? 1 : 0);
        EXPECT_FALSE(Stack().HasWindow<UIGuide>());
    }
}

TEST_F(GuideTest, AShowMaskDarkensAsItsDialogSaysAndEndsAfterItsTime)
{
    for (const char* dark : {"1", "0"})
    {
        SCOPED_TRACE(dark);
        m_Over.clear();
        Params params = DialogParams(dark, 0, 1);
        // After the seven dialog parameters come the delay, the time to show and the target, so
        // the step is due to end after 0.2 + 1.0 = 1.2 s.
        params.insert(params.end(), {"0.2", "1.0", "GuideTarget"});
        const CfgGuideStep step = MakeStep(601, GuideActionType::MaskDialogShow, params);
        UIGuide* guide = Show(step);
        ASSERT_NE(guide, nullptr);
        ASSERT_TRUE(FramesUntil([&] { return Active(guide->Comps.mTransDialog); }));
        EXPECT_FALSE(Active(guide->Comps.mTransDialogMask));
        // The dialog's own button is off in this kind of step, so a tap cannot end it before its
        // time.
        EXPECT_FALSE(Active(guide->Comps.mOBtnDialogMask));
        Seconds(0.3);
        // The dialog's backdrop flag sets the darkness of the mask. With "0" the mask is
        // transparent but still blocks, as the tap below shows.
        EXPECT_FLOAT_EQ(MaskAlpha(), std::string(dark) == "1" ? UIGuide::DarkAlpha : 0.0f);
        // Nothing reaches the target through a showing hole.
        Tap(*m_Target);
        EXPECT_EQ(m_Clicks, 0);
        EXPECT_TRUE(m_Over.empty());
        // Together with the 0.3 s above this makes 1.3 s, just past the 1.2 s the step lasts.
        Seconds(1.0);
        EXPECT_EQ(m_Over, std::vector<int>{601});
        EXPECT_FALSE(Stack().HasWindow<UIGuide>());
    }
}

TEST_F(GuideTest, ADragEndsOnlyWhenReleasedInsideTheTargetArea)
{
    // The area: 300 x 300 at the middle of the screen's top half; the hand loops from below.
    const CfgGuideStep step = MakeStep(401, GuideActionType::MaskDrag,
                                       {"300", "300", "50", "75", "50", "75", "0", "-600", "0", "0", "GuideTarget", "1"});
    // This action has no delay parameter, so its mask is checked at once. The last three
    // parameters say that the hand ends at (0, 0), what is dragged, and a flag.
    UIGuide* guide = Show(step);
    ASSERT_NE(guide, nullptr);
    UIGuideComps& c = guide->Comps;
    ASSERT_TRUE(Active(c.mTransMaskDrag));
    EXPECT_FLOAT_EQ(c.mImgMaskDragMask->Alpha(), UIGuide::DarkAlpha);
    // One hole fits the object the drag starts from; the area to release it in is a node of its
    // own, used below as the end of the drag.
    EXPECT_EQ(c.mUnmaskStartMaskDragArea->FitTarget(), m_Target->GetRectTransform());
    // The hand moves and comes back to its start.
    EXPECT_EQ(c.mTransMaskDragHand->AnchoredPosition(), (Platform::Vector2{0, -600}));
    // By 0.9 s the hand has reached its end and waits there; by 1.25 s in all it is back at its
    // start for the next round.
    Seconds(0.9);
    EXPECT_EQ(c.mTransMaskDragHand->AnchoredPosition(), (Platform::Vector2{0, 0}));
    Seconds(0.35);
    EXPECT_EQ(c.mTransMaskDragHand->AnchoredPosition(), (Platform::Vector2{0, -600}));

    // Released beside the area: cancelled.
    const Platform::Vector2 from = *Platform::TestPointer::ScreenCenter(*m_Target);
    const Platform::Vector2 area = *Platform::TestPointer::ScreenCenter(c.mTransTargetMaskDragArea->GetGameObject());
    // The area reaches 150 to each side of its middle, so a release 400 to the right falls clearly
    // outside it.
    Pointer().Drag(from, area + Platform::Vector2{400, 0});
    Frame();
    EXPECT_TRUE(m_Over.empty());
    // A cancelled drag leaves the mask up, so the player can try again from the same target.
    EXPECT_TRUE(Active(c.mTransMaskDrag));
    // Released inside.
    Pointer().Drag(from, area);
    Frame();
    EXPECT_EQ(m_Over, std::vector<int>{401});
    EXPECT_FALSE(Stack().HasWindow<UIGuide>());
}

TEST_F(GuideTest, EachActionTypeShowsOrActsAsItsTableSays)
{
    struct Case
    {
        GuideActionType Type;
        Params Parameters;
        bool EndsAtOnce;
        // Tells of the mask used by the click and show steps. The drag has a mask of its own and
        // is false here although it covers the screen.
        bool Masks;  // a blocking mask once its delay is over
    };
    const Params dialog = DialogParams("1", 0, 1);
    Params dialogClick = dialog;
    dialogClick.insert(dialogClick.end(), {"0", "0", "1", "GuideTarget"});
    // The four best-item rows expect no mask because the windows that hold their items are not
    // open, so no target is found. A row with EndsAtOnce true neither opens the guide nor leaves
    // it open.
    const std::vector<Case> cases = {
        {GuideActionType::Dialog, dialog, false, false},
        {GuideActionType::MaskShow, {"0", "5", "GuideTarget"}, false, true},
        {GuideActionType::MaskClick, {"0", "0", "1", "GuideTarget"}, false, true},
        {GuideActionType::MaskDrag, {"300", "300", "50", "50", "50", "50", "0", "0", "0", "0", "GuideTarget", "0"}, false, false},
        {GuideActionType::BackToMainTab, {}, true, false},
        {GuideActionType::MaskDialogClick, dialogClick, false, true},
        {GuideActionType::PushTask, {}, false, false},
        {GuideActionType::MaskClickBestWeapon, {"0", "0"}, false, false},
        {GuideActionType::MaskClickBestArmor, {"0", "0"}, false, false},
        {GuideActionType::MaskClickBestSkill, {"0", "0"}, false, false},
        {GuideActionType::MaskClickBestPet, {"0", "0"}, false, false},
        {GuideActionType::ResetSkillCd, {"3"}, true, false},
        {GuideActionType::UIDungeonJump, {"2"}, true, false},
    };
    const std::string Popup = "Ostrand.UI.UISetting";
    int id = 1000;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.Type));
        m_Over.clear();
        // Opened anew for each case, so that there is a popup above the main tab for BackToMainTab
        // to close and for the others to leave alone.
        ASSERT_NE(OpenByName(Popup), nullptr);
        // Every case gets an id of its own, starting at 1001, so an end sent by an earlier step
        // could not pass for this one's.
        const CfgGuideStep step = MakeStep(++id, c.Type, c.Parameters,
                                           c.Type == GuideActionType::PushTask ? WeakGuide : MainGuide);
        UIGuide* shown = Show(step);
        // The delays in the table are 0 and run out within these frames.
        Frames(2);
        EXPECT_EQ(shown != nullptr, !c.EndsAtOnce);
        EXPECT_EQ(m_Over, c.EndsAtOnce ? std::vector<int>{id} : std::vector<int>{});
        EXPECT_EQ(Stack().HasWindow<UIGuide>(), !c.EndsAtOnce);
        if (!c.EndsAtOnce)
        {
            // Guide() is null for the steps that end at once, so this is read only when the window
            // is open.
            EXPECT_EQ(Active(Guide()->Comps.mTransMaskClick), c.Masks);
        }
        // Back to the main tab closes the popup above it.
        EXPECT_EQ(Stack().HasWindow(Popup), c.Type != GuideActionType::BackToMainTab);
        // The step is local to this round and the guide holds its address, so the window has to
        // close before the round ends.
        Stack().CloseWindow<UIGuide>();
        Stack().CloseWindow(Popup);
    }
    // Compared after the loop: the parameter "3" arrives as index 3, once, and no other action
    // sends the event.
    EXPECT_EQ(m_Reset, std::vector<int>{3});
    EXPECT_EQ(m_Jump, std::vector<int>{2});
}

TEST_F(GuideTest, ABadParameterIsLoggedTwiceAndTheStepStaysListedUnshown)
{
    Platform::Testing::CapturedLog log;
    const CfgGuideStep step = MakeStep(301, GuideActionType::MaskClick, {"soon", "0", "1", "GuideTarget"});
    UIGuide* guide = Show(step);
    ASSERT_NE(guide, nullptr);
    // The first error names the parameter by its index and text; the second gives the whole step,
    // so the row can be found in the table.
    EXPECT_TRUE(log.Contains(Platform::LogType::Error, "parameter 0 \"soon\" is not a number"));
    EXPECT_TRUE(log.Contains(Platform::LogType::Error, "MaskClick [\"soon\",\"0\",\"1\",\"GuideTarget\"]"));
    // The step stays in the list without a mask. Nothing covers the screen, and a bad table row
    // does not lock the player out.
    EXPECT_EQ(guide->Steps().size(), 1u);
    EXPECT_FALSE(Active(guide->Comps.mTransMaskClick));
}

TEST_F(GuideTest, AMissingTargetBlocksNothingAndIsLookedForAgainWhenWindowsChange)
{
    Platform::Testing::CapturedLog log;
    // An inactive target counts as not found, though the object exists under its path.
    m_Target->SetActive(false);
    const CfgGuideStep step = MakeStep(301, GuideActionType::MaskClick, {"0.2", "0", "1", "GuideTarget"});
    UIGuide* guide = Show(step);
    // The target is looked for once the 0.2 s delay is over, so the error cannot be expected
    // sooner.
    Seconds(0.3);
    EXPECT_TRUE(log.Contains(Platform::LogType::Error, "0 [\"0.2\",\"0\",\"1\",\"GuideTarget\"]"));
    // The guide remembers the very step it could not place, by the address given to Show.
    EXPECT_EQ(guide->WaitingTargetStep(), &step);
    EXPECT_FALSE(Active(guide->Comps.mTransMaskClick));
    // The screen stays playable meanwhile.
    EXPECT_EQ(Tap(m_Main->Comps.mBtnAssignment->GetGameObject()), &m_Main->Comps.mBtnAssignment->GetGameObject());

    m_Target->SetActive(true);
    // Any window will do: the opening itself makes the guide look for the target again, and
    // switching the target on is not enough.
    ASSERT_NE(Open<UITips>(), nullptr);
    Frame();  // the stack tells of the opening on the next frame
    EXPECT_EQ(guide->WaitingTargetStep(), nullptr);
    EXPECT_TRUE(Active(guide->Comps.mTransHand));
    // Closed first, so the tips window cannot take the tap meant for the hole.
    Stack().CloseWindow<UITips>();
    Tap(*m_Target);
    EXPECT_EQ(m_Over, std::vector<int>{301});
    EXPECT_EQ(m_Clicks, 1);
}

TEST_F(GuideTest, ABestItemStepWithoutItsWindowWaitsWithoutAMask)
{
    Platform::Testing::CapturedLog log;
    // These steps name no target: after the delay and the angle there is no path, because the item
    // is looked up in a window that must be open.
    const CfgGuideStep step = MakeStep(201, GuideActionType::MaskClickBestWeapon, {"0.1", "0"});
    UIGuide* guide = Show(step);
    Seconds(0.2);
    EXPECT_TRUE(log.Contains(Platform::LogType::Error, "1 [\"0.1\",\"0\"]"));
    EXPECT_TRUE(log.Contains(Platform::LogType::Error, "Ostrand.UI.UIEquipment is not open"));
    // Handled like a target that is not there: the step waits, and the screen stays free for the
    // player to open that window.
    EXPECT_EQ(guide->WaitingTargetStep(), &step);
    EXPECT_FALSE(Active(guide->Comps.mTransMaskClick));
}

TEST_F(GuideTest, AWeakHintHidesWhileAMainStepIsListedAndItsStepEndsWhenItsTermsStop)
{
    // The default push-task step of the first task's claim: it holds while the task is below 2.
    const CfgGuideStep* listed = Cfg::Global::TbGuideStep::Instance()->GetOrDefault(801);
    ASSERT_NE(listed, nullptr);
    UIGuide* guide = Show(*listed);
    ASSERT_NE(guide, nullptr);
    const UIGuideWeak* weak = guide->WeakOf(*listed);
    ASSERT_NE(weak, nullptr);
    // Kept to see the same hint hidden and shown again later. It is not to be used once the step
    // has ended.
    Platform::GameObject* hint = weak->comps.Root();
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->ActiveInHierarchy());
    // The hint is a copy made for this step; the one in the layout serves as the template.
    EXPECT_NE(hint, guide->Comps.mGuideWeakCompsItemGuideWeak.Root());

    // The claim-task hand points at the task button once the task is complete.
    // The first task (reach a stage above 2) is complete.
    Record().MainStageId = 3;
    // The record is changed first and the event sent after it, because the event is what makes the
    // guide look at the task again.
    Game::AssignmentChange::SendEventMessage(1, true, 0);
    const auto* task = dynamic_cast<const UIGuidePushTask*>(weak);
    ASSERT_NE(task, nullptr);
    // The hand is checked twice: which object it aims at, and that its node was really moved
    // there.
    EXPECT_EQ(task->HandTarget(2), &m_Main->Comps.mBtnAssignment->GetGameObject());
    EXPECT_EQ(weak->comps.mTransGuideHand2->Position(), m_Main->Comps.mBtnAssignment->GetTransform().Position());

    const CfgGuideStep dialog = MakeStep(101, GuideActionType::Dialog, DialogParams("1", 0, 1));
    Show(dialog);
    // A listed main step hides the hint at once, before the dialog has even loaded.
    EXPECT_TRUE(guide->HasMainStep());
    EXPECT_FALSE(hint->ActiveInHierarchy());
    ASSERT_TRUE(FramesUntil([&] { return Active(guide->Comps.mTransDialog); }));
    Tap(guide->Comps.mOBtnDialogMask->GetGameObject());
    EXPECT_EQ(m_Over, std::vector<int>{101});
    // The push step alone keeps the window open, its hint showing again.
    EXPECT_TRUE(Stack().HasWindow<UIGuide>());
    EXPECT_TRUE(hint->ActiveInHierarchy());
    // A while with no event, to show that the hint does not end by itself while its condition
    // holds.
    Frames(30);
    EXPECT_TRUE(Stack().HasWindow<UIGuide>());

    // The next task: the step's condition (task below 2) no longer holds.
    Record().AssignmentData->Id = 2;
    Game::AssignmentChange::SendEventMessage(2, false, 0);
    // The dialog ended first and the push step after it, with no tap: the change of task alone
    // ended it, and as the last step it closed the window.
    EXPECT_EQ(m_Over, (std::vector<int>{101, 801}));
    EXPECT_EQ(guide->WeakOf(*listed), nullptr);
    EXPECT_FALSE(Stack().HasWindow<UIGuide>());
}

TEST_F(GuideTest, TheCloseClearsEverythingAndNoLateTimerEndsAStep)
{
    const CfgGuideStep push = MakeStep(801, GuideActionType::PushTask, {}, WeakGuide);
    // Due to end by itself after 0.5 + 0.5 = 1 s, so its timer is still running when the window
    // closes.
    const CfgGuideStep show = MakeStep(201, GuideActionType::MaskShow, {"0.5", "0.5", "GuideTarget"});
    UIGuide* guide = Show(push);
    Show(show);
    EXPECT_EQ(guide->Steps().size(), 2u);
    Stack().CloseWindow<UIGuide>();
    // Read through the pointer from before the close; the stack no longer has the window.
    EXPECT_TRUE(guide->Steps().empty());
    EXPECT_TRUE(guide->WeakHints().empty());
    EXPECT_FALSE(Active(guide->Comps.mTransMaskClick));
    // Twice the time the step would have taken. A timer left over from the closed window would
    // send its end within this wait.
    Seconds(2);
    EXPECT_TRUE(m_Over.empty());
    EXPECT_EQ(guide->Comps.mTransWeak->Children().size(), 1u);  // the template alone
}

}  // namespace
}  // namespace Ostrand::UI::Testing
