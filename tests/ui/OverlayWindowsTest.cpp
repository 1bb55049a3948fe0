// The start-up and idle overlays: the loading screen, the opening show, power saving, the
// continue-boss prompt, the stage-failed hints and the developer panels, opened over a fixture
// record, dragged and tapped through the raycaster.
#include "WindowFixture.h"

#include <set>

#include "config/battle/CfgMainStage.h"
#include "config/battle/CfgScene.h"
#include "config/global/CfgCommon.h"
#include "core/data/PropsDeltaType.h"
#include "core/events/BattleEvents.h"
#include "core/events/UIControlEvents.h"
#include "platform/Log.h"
#include "platform/render/SkeletonData.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutBuilder.h"
#include "ui/shell/UIContinueBoss.h"
#include "ui/shell/UIDevMode.h"
#include "ui/shell/UILoading.h"
#include "ui/shell/UIOpenShow.h"
#include "ui/shell/UIPowerModel.h"
#include "ui/shell/UISdkLog.h"
#include "ui/shell/UIStageFailedTips.h"
#include "ui/shell/UITestToolComps.h"

namespace Ostrand::UI::Testing
{

using Platform::BigInteger;
using Platform::UserData;
using Platform::Vector2;

// Shared base of the overlay tests. Window pointers returned by Open are still read after the
// window has closed in several tests, so IsOpen asks the stack by type name instead of judging by
// a pointer.
class OverlayWindowsTest : public WindowTest
{
protected:
    template <class T>
    bool IsOpen()
    {
        return Stack().HasWindow(Platform::TypeName<T>());
    }
    static std::string Label(const Platform::Text* text) { return text != nullptr ? text->GetText() : "<none>"; }
};

// ---- Loading screen ----

TEST_F(OverlayWindowsTest, LoadingFillsOverItsSecondsAndShowsNoTipWithoutIds)
{
    // The first three items are the start value, the end value and the seconds. The fourth is the
    // upper tip's id, and 0 gives an empty label.
    UILoading* loading = Open<UILoading>({0.0f, 1.0f, 20.0f, 0});
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(Label(loading->Comps.mTxtUpTips), "");
    Seconds(10);
    // The bounds are loose on purpose of the check: halfway through the 20 seconds the bar must be
    // under way but not full, whatever its curve. The next wait brings the total to 20.1 s, just
    // past the end.
    EXPECT_GT(loading->Progress(), 0.2f);
    EXPECT_LT(loading->Progress(), 1.0f);
    Seconds(10.1);
    EXPECT_FLOAT_EQ(loading->Progress(), 1.0f);

    // Three items: neither tip shows.
    loading = Open<UILoading>({0.0f, 1.0f, -1.0f});
    EXPECT_EQ(Label(loading->Comps.mTxtUpTips), "");
    EXPECT_EQ(Label(loading->Comps.mTxtDownTips), "");
    EXPECT_EQ(Label(loading->Comps.mTxtVer), "");
    EXPECT_EQ(Label(loading->Comps.mTxtOpenId), "");
}

TEST_F(OverlayWindowsTest, LoadingEventKeepsTheBarCyclesDotsAndLeavesTheLowerTip)
{
    UILoading* loading = Open<UILoading>({0.0f, 1.0f, 20.0f, 0, 20002});
    ASSERT_NE(loading, nullptr);
    const std::string lower = Label(loading->Comps.mTxtDownTips);
    EXPECT_EQ(lower, Game::L10nHelper::GetLanguage(20002));
    Seconds(2);
    const float before = loading->Progress();
    // A start of -1 keeps the bar where it stands, and -1 as the last id leaves the lower tip
    // alone. The bar now runs from its present value to 1 in 10 seconds, in place of the 20 it was
    // opened with.
    Game::UILoadingUpdateTipsEvent::SendEventMessage(-1.0f, 1.0f, 10.0f, std::function<void()>(), 20002, -1);
    EXPECT_FLOAT_EQ(loading->Progress(), before);
    const std::string tip = Game::L10nHelper::GetLanguage(20002);
    std::set<std::string> shown;
    // Four seconds of frames, with the label sampled after each one, so that a state lasting a
    // single frame is caught too.
    for (int i = 0; i < 4 * 60; ++i)
    {
        Frame();
        shown.insert(Label(loading->Comps.mTxtUpTips));
    }
    // Comparing whole sets proves two things: each of the three dot counts turned up, and the bare
    // tip without a dot was never on show after a frame.
    EXPECT_EQ(shown, (std::set<std::string>{tip + ".", tip + "..", tip + "..."}));
    EXPECT_EQ(Label(loading->Comps.mTxtDownTips), lower);
    // Together with the four seconds of sampling this makes 10.5 s, past the event's 10.
    Seconds(6.5);
    EXPECT_FLOAT_EQ(loading->Progress(), 1.0f);
}

TEST_F(OverlayWindowsTest, LoadingEventBarOutlivesTheWindowAndRunsItsCallback)
{
    UILoading* loading = Open<UILoading>({0.0f, 0.5f, 20.0f, 0});
    ASSERT_NE(loading, nullptr);
    int over = 0;
    Game::UILoadingUpdateTipsEvent::SendEventMessage(-1.0f, 1.0f, 0.1f, std::function<void()>([&] { ++over; }), -1,
                                                    -1);
    // Three frames are about 0.05 s, half of the event's 0.1 s, so the window closes while the bar
    // is still running.
    Frames(3);
    EXPECT_EQ(over, 0);
    Stack().CloseWindow<UILoading>();
    Seconds(0.2);
    // The callback has to run although the window was closed midway, and the bar value is read
    // through the pointer taken before the close.
    EXPECT_EQ(over, 1);
    EXPECT_FLOAT_EQ(loading->Progress(), 1.0f);
}

// ---- Opening show ----

TEST_F(OverlayWindowsTest, OpenShowPlaysIdleOnceThenClosesAndRunsItsAction)
{
    int over = 0;
    UIOpenShow* show = Open<UIOpenShow>({std::function<void()>([&] { ++over; })});
    ASSERT_NE(show, nullptr);
    // The package's layout file, with its skeleton.
    ASSERT_TRUE(FramesUntil([&] { return show->Comps.mSpineAnim->IsValid(); }));
    EXPECT_EQ(show->Comps.mSpineAnim->SkeletonDataPath(), "Assets/Res/Spine/OpenShow/OpenShow.json");
    Seconds(1);
    EXPECT_TRUE(IsOpen<UIOpenShow>());
    EXPECT_EQ(over, 0);
    // The idle animation must outlast the one second above and end within the next 300 frames. The
    // action has run by the time the window is off the stack, and the five seconds that follow
    // show it does not run again.
    EXPECT_TRUE(FramesUntil([&] { return !IsOpen<UIOpenShow>(); }, 5 * 60));
    EXPECT_EQ(over, 1);
    Seconds(5);
    EXPECT_EQ(over, 1);
}

TEST_F(OverlayWindowsTest, OpenShowWithoutIdleEndsAtOnce)
{
    int over = 0;
    UIOpenShow* show = Open<UIOpenShow>({std::function<void()>([&] { ++over; })});
    ASSERT_NE(show, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return show->Comps.mSpineAnim->IsValid(); }));
    // Closing by hand runs the action as well, so the count stands at 1 before the second opening
    // and must reach 2 after it.
    Stack().CloseWindow<UIOpenShow>();
    ASSERT_EQ(over, 1);
    auto data = Platform::SkeletonData::FromJson(R"({"animations": {"run": 1.0}})");
    ASSERT_TRUE(data);
    // The skeleton is swapped on the closed window's component. This only has an effect because
    // the next Open shows the same component again, now with "run" as its sole animation.
    show->Comps.mSpineAnim->SetSkeletonData(std::make_shared<const Platform::SkeletonData>(*data));
    std::vector<std::string> errors;
    // The hook keeps only error entries and copies their text, since it is handed a string view.
    const int hook = Platform::Log::AddHook(
        [&](std::string_view text, std::string_view, Platform::LogType type)
        {
            if (type == Platform::LogType::Error)
            {
                errors.emplace_back(text);
            }
        });
    Open<UIOpenShow>({std::function<void()>([&] { ++over; })});
    Frames(2);
    // The hook refers to the local error list, so it is removed before the first ASSERT that could
    // leave the test early.
    Platform::Log::RemoveHook(hook);
    EXPECT_FALSE(IsOpen<UIOpenShow>());
    EXPECT_EQ(over, 2);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("has no animation \"idle\""), std::string::npos) << errors[0];
}

// ---- Power saving ----

class PowerModelTest : public OverlayWindowsTest
{
protected:
    void SetUp() override
    {
        OverlayWindowsTest::SetUp();
        // The listener goes in before the window opens; otherwise the switch sent during opening
        // would be missing from Eco.
        m_Group.Add<Battle::EcoModeSwitchEvent>([this](Battle::EcoModeSwitchEvent& m) { Eco.push_back(m.Enable); });
        Power = Open<UIPowerModel>();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use Power
        // without checking it.
        ASSERT_NE(Power, nullptr);
    }
    Vector2 HandleCentre() { return *Platform::TestPointer::ScreenCenter(Power->Comps.mTransSliderHandle->GetGameObject()); }
    // A screen point of the bar: share 0 its left end, 1 its right end.
    Vector2 BarAt(float share)
    {
        Platform::RectTransform& bar = *Power->Comps.mSliderProgress->GetGameObject().GetRectTransform();
        // The rectangle is in the bar's own space, so the point is placed there first and then
        // transformed. The share is not clamped: with x = -250 and width 500, share 1.1 gives 300,
        // which is 50 past the right end.
        const Platform::Rect area = bar.GetRect();
        const Platform::Vector3 world =
            bar.TransformPoint({area.x + area.width * share, area.y + area.height * 0.5f, 0});
        return world.XY();
    }
    float Value() const { return Power->Comps.mSliderProgress->Value(); }

    UIPowerModel* Power = nullptr;
    // Each switch in the order received, so a test can check the whole sequence and not just the
    // last state.
    std::vector<bool> Eco;
    Platform::ListenerGroup m_Group;
};

TEST_F(PowerModelTest, OpenSendsEcoOnAndShowsTheStageAndTheBattleLine)
{
    EXPECT_EQ(Eco, std::vector<bool>{true});
    EXPECT_FALSE(Label(Power->Comps.mTmplv).empty());
    EXPECT_EQ(Label(Power->Comps.mTmptime).size(), 5u);
    // The battle line starts bare. It still has no dot after 0.35 s and has gained its first by
    // 0.65 s.
    Seconds(0.35);
    EXPECT_EQ(Label(Power->Comps.mTmpbattle), Game::L10nHelper::GetLanguage(UIPowerModel::BattleTextId));
    Seconds(0.3);
    EXPECT_EQ(Label(Power->Comps.mTmpbattle), Game::L10nHelper::GetLanguage(UIPowerModel::BattleTextId) + ".");

    // A dungeon's stage update leaves the title; a main stage's shows it.
    const std::string title = Label(Power->Comps.mTmplv);
    Battle::UpdateStageInfoEvent::SendEventMessage(Cfg::StageType::Gem, 2, 0, 10);
    EXPECT_EQ(Label(Power->Comps.mTmplv), title);
    Battle::UpdateStageInfoEvent::SendEventMessage(Cfg::StageType::Main, 12, 0, false, -1);
    // The expected title is built from the same config row that the event names. A missing row
    // comes back as null and stops the test before it is read.
    const auto* stage = Cfg::Battle::TbMainStage::Instance()->GetOrDefault(12);
    ASSERT_NE(stage, nullptr);
    // The degree's number serves as the language id, followed by chapter and level: chapter 2,
    // level 3 ends in " 2-3".
    EXPECT_EQ(Label(Power->Comps.mTmplv),
              Game::L10nHelper::GetLanguage(static_cast<int>(stage->StageDegree)) + " " +
                  std::to_string(stage->Chapter) + "-" + std::to_string(stage->Level));
}

TEST_F(PowerModelTest, DragToTheEndPlaysTheExitAndCloses)
{
    // The pointer goes a tenth of the bar past its end, and the value must stop at exactly 1.
    Pointer().Drag(HandleCentre(), BarAt(1.1f), 6);
    EXPECT_FLOAT_EQ(Value(), 1.0f);
    // The bar hides at once while the window stays for the exit animation: still open after 1.0 s,
    // gone by 1.2 s.
    EXPECT_FALSE(Power->Comps.mSliderProgress->GetGameObject().ActiveSelf());
    Seconds(1.0);
    EXPECT_TRUE(IsOpen<UIPowerModel>());
    Seconds(0.2);
    EXPECT_FALSE(IsOpen<UIPowerModel>());
    EXPECT_EQ(Eco, (std::vector<bool>{true, false}));
}

TEST_F(PowerModelTest, ShortDragReturnsAndADragBesideTheHandleDoesNotMove)
{
    Pointer().Drag(HandleCentre(), BarAt(0.8f), 6);
    // Let go at about 0.8, the handle is short of the end, so it runs back to 0 within 0.15 s and
    // the window stays.
    EXPECT_GT(Value(), 0.5f);
    EXPECT_LT(Value(), 1.0f);
    Seconds(0.15);
    EXPECT_FLOAT_EQ(Value(), 0.0f);
    EXPECT_TRUE(IsOpen<UIPowerModel>());

    // The handle is back at 0, so this drag starts on the bar but off the handle. It travels past
    // the end, yet must not unlock anything.
    Pointer().Drag(BarAt(0.5f), BarAt(1.1f), 6);
    EXPECT_FLOAT_EQ(Value(), 0.0f);
    EXPECT_TRUE(IsOpen<UIPowerModel>());
}

TEST_F(PowerModelTest, AWindowOverItEndsPowerSavingUntilItShowsAgain)
{
    ASSERT_NE(OpenByName("Ostrand.UI.UICommAdTip"), nullptr);
    // Power saving ends as soon as the other window opens, with no frame in between. After that
    // window closes, one frame is allowed for it to come back.
    EXPECT_EQ(Eco, (std::vector<bool>{true, false}));
    Stack().CloseWindow("Ostrand.UI.UICommAdTip");
    Frame();
    EXPECT_EQ(Eco, (std::vector<bool>{true, false, true}));
}

// ---- Continue boss ----

class ContinueBossTest : public OverlayWindowsTest
{
protected:
    void SetUp() override
    {
        OverlayWindowsTest::SetUp();
        m_Group.Add<Battle::BattleContinueBoss>([this](Battle::BattleContinueBoss& m) { Answers.push_back(m); });
    }
    void SetGems(int gems)
    {
        // Props change by a difference, not by a new total, so the amount held is subtracted
        // first: holding 300 and wanting 0 sends -300.
        const BigInteger held = m_Data->GetPropsNum(Cfg::PropsType::Gem, 0);
        m_Data->HandlePropsDelta(Cfg::PropsType::Gem, BigInteger(gems) - held, 0, false,
                                 Game::PropsDeltaType::None);
    }
    // The 777 is the boss's remaining health, which the answer event has to carry back unchanged.
    UIContinueBoss* Prompt(bool isMain) { return Open<UIContinueBoss>({isMain, BigInteger(777)}); }

    std::vector<Battle::BattleContinueBoss> Answers;
    Platform::ListenerGroup m_Group;
};

TEST_F(ContinueBossTest, PriceFollowsTheDaysContinuesUpToTheMaxLevel)
{
    const auto& common = Cfg::Global::TbCommon::Instance()->Data();
    // The level is the day's count plus one, capped at the maximum. With a maximum of 5, count 4
    // is the first to reach level 5 and count 8 stays there.
    const struct
    {
        int count;
        int level;
    } cases[] = {{0, 1}, {1, 2}, {common.ContinuBossCostMaxLevel - 1, common.ContinuBossCostMaxLevel},
                 {common.ContinuBossCostMaxLevel + 3, common.ContinuBossCostMaxLevel}};
    for (const auto& c : cases)
    {
        // The count is set before the prompt opens because the label is read straight afterwards,
        // without a frame. The earlier prompt is not closed between cases, so each Open must also
        // refresh the price.
        Record().ContinueBossCount = c.count;
        UIContinueBoss* prompt = Prompt(true);
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(Label(prompt->Comps.mTmpCost), std::to_string(common.ContinuBossCost.GetValue(c.level)))
            << "count " << c.count;
    }
}

TEST_F(ContinueBossTest, CountdownShowsCeilingAndRingAndGivesUpOnceAtTheEnd)
{
    UIContinueBoss* prompt = Prompt(false);
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(Label(prompt->Comps.mTmpTime), "10");
    // 10 - 6.8 leaves 3.2 s: the label rounds up to 4 and the ring shows 3.2 / 10 = 0.32.
    Seconds(6.8);
    EXPECT_EQ(Label(prompt->Comps.mTmpTime), "4");
    EXPECT_NEAR(prompt->Comps.mImgCircleTime->FillAmount(), 0.32f, 0.01f);
    // The total is now 10.1 s, so the countdown has just run out and counts as giving up.
    Seconds(3.3);
    ASSERT_EQ(Answers.size(), 1u);
    EXPECT_FALSE(Answers[0].IsContinue);
    EXPECT_FALSE(Answers[0].IsMain);
    EXPECT_EQ(Answers[0].BossHp, BigInteger(777));
    Seconds(1);
    EXPECT_FALSE(IsOpen<UIContinueBoss>());
    EXPECT_EQ(Answers.size(), 1u);
}

TEST_F(ContinueBossTest, ContinueWithTooFewGemsKeepsThePromptAndTheCountdown)
{
    SetGems(0);
    UIContinueBoss* prompt = Prompt(true);
    ASSERT_NE(prompt, nullptr);
    Tap(*Node(*prompt, "mBtnContinue"));
    Seconds(1);
    EXPECT_TRUE(Answers.empty());
    EXPECT_TRUE(IsOpen<UIContinueBoss>());
    // About nine seconds are left, which shows the refused tap neither stopped nor restarted the
    // countdown.
    EXPECT_EQ(Label(prompt->Comps.mTmpTime), "9");
}

TEST_F(ContinueBossTest, ContinueInTheLastQuarterSecondSendsOnlyTheContinue)
{
    SetGems(10000);
    Record().ContinueBossCount = 0;
    UIContinueBoss* prompt = Prompt(true);
    ASSERT_NE(prompt, nullptr);
    // Read before the tap, while the day's count is still the 0 set above, because the price
    // depends on that count.
    const BigInteger price = UIContinueBoss::Price();
    // Only 0.2 s remain, so the countdown would expire while the panel is closing. Neither that
    // nor the close button may add a second answer.
    Seconds(9.8);
    Tap(*Node(*prompt, "mBtnContinue"));
    Frame();
    // The close button while the panel pops out: the prompt has answered already.
    Tap(*Node(*prompt, "mBtnClose"));
    Seconds(1);
    ASSERT_EQ(Answers.size(), 1u);
    EXPECT_TRUE(Answers[0].IsContinue);
    EXPECT_TRUE(Answers[0].IsMain);
    EXPECT_EQ(m_Data->GetPropsNum(Cfg::PropsType::Gem, 0), BigInteger(10000) - price);
    EXPECT_FALSE(IsOpen<UIContinueBoss>());
}

TEST_F(ContinueBossTest, AdPromptOverItPausesTheCountdownAndItsRewardContinues)
{
    UIContinueBoss* prompt = Prompt(false);
    ASSERT_NE(prompt, nullptr);
    Tap(*Node(*prompt, "mBtnAd"));
    ASSERT_TRUE(FramesUntil([&] { return Stack().HasWindow("Ostrand.UI.UICommAdTip"); }));
    ASSERT_TRUE(Stack().HasWindow("Ostrand.UI.UICommAdTip"));
    const Platform::UIWindow* ad = Stack().GetWindow("Ostrand.UI.UICommAdTip");
    // The cast matters: the prompt is compared as the same interface type that was stored, since a
    // base pointer need not equal the address of the whole object.
    EXPECT_EQ(ad->UserDatas().Get<IAdAction*>(0), static_cast<IAdAction*>(prompt));
    const std::string left = Label(prompt->Comps.mTmpTime);
    // Longer than the full 10 s countdown, so a prompt that was not paused would have given up by
    // now.
    Seconds(12);
    EXPECT_EQ(Label(prompt->Comps.mTmpTime), left);
    EXPECT_TRUE(Answers.empty());
    // What the ad prompt does once the ad has paid out.
    Stack().CloseWindow("Ostrand.UI.UICommAdTip");
    ad->UserDatas().Get<IAdAction*>(0)->OnAdReward(Cfg::AdType::DungeonContinue);
    Seconds(1);
    ASSERT_EQ(Answers.size(), 1u);
    EXPECT_TRUE(Answers[0].IsContinue);
    EXPECT_FALSE(IsOpen<UIContinueBoss>());
}

// ---- Stage-failed tips, developer panels ----

TEST_F(OverlayWindowsTest, StageFailedTipsCloseOnTheirButton)
{
    UIStageFailedTips* tips = Open<UIStageFailedTips>();
    ASSERT_NE(tips, nullptr);
    ASSERT_EQ(tips->Comps.mFailedTipsCompsTipsList.size(), 4u);
    // Half a second without input shows that the tips do not close by themselves.
    Frames(30);
    EXPECT_TRUE(IsOpen<UIStageFailedTips>());
    Tap(*Node(*tips, "mBtnClose"));
    Frame();
    EXPECT_FALSE(IsOpen<UIStageFailedTips>());
}

TEST_F(OverlayWindowsTest, DevModeListsTheScenesAndTheScrollToggleRunsTheTest)
{
    UIDevMode* dev = Open<UIDevMode>();
    ASSERT_NE(dev, nullptr);
    EXPECT_EQ(dev->Comps.mTmpDdScene->Options().size(), Cfg::Battle::TbScene::Instance()->DataList().size());
    EXPECT_EQ(dev->Comps.mTmpDdScene->Value(), 0);
    dev->Comps.mTglSceneScroll->SetIsOn(true);
    Frames(10);
    const int pos = dev->MainPos();
    // The step is cut to a whole number on each frame before it is added. A speed of 100 would
    // give 1 per frame, so 10 after ten frames and not 16.
    EXPECT_EQ(pos, 10 * static_cast<int>(Frame60 * UIDevMode::ScrollSpeed));
    dev->Comps.mTglSceneScroll->SetIsOn(false);
    Frames(10);
    EXPECT_EQ(dev->MainPos(), pos);
    dev->Comps.mTglSceneScroll->SetIsOn(true);
    Frame();
    // Scrolling resumes from where it stopped; a restart from 0 would be at one step, below the
    // ten already made.
    EXPECT_GT(dev->MainPos(), pos);
}

TEST_F(OverlayWindowsTest, SdkLogWithoutLogShowsEmptyTextAndClosesOnItsButton)
{
    UISdkLog* log = Open<UISdkLog>();
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(Label(log->Comps.mTxtLog), "");
    EXPECT_FLOAT_EQ(log->Comps.mSbarList->Value(), 0.0f);
    // Built from its holder, the close button is the layout's root.
    Tap(log->Comps.mOBtnClose->GetGameObject());
    EXPECT_FALSE(IsOpen<UISdkLog>());
}

TEST_F(OverlayWindowsTest, TestToolBindersTakeAHundredBindingsAndBindOverTheirLayout)
{
    const Platform::BindingDeclaration& declaration = Platform::DeclarationOf<UITestToolComps>();
    EXPECT_EQ(declaration.BindingCount(), UITestToolComps::BindingCount);
    // The layout is built from the same declaration that the binder reads, so every name it looks
    // for should exist under the root.
    Platform::GameObject& root = Platform::LayoutBuilder::Build(declaration, "UITestTool", &m_Canvas->GetTransform());
    UITestToolComps comps;
    // BindHolder reports problems as text, and an empty string means that all bindings were found.
    EXPECT_EQ(Platform::BindHolder(comps, root, "UITestTool"), "");
    EXPECT_EQ(comps.mTestInputBtnCompsEquipmentsList.size(), 4u);
    EXPECT_EQ(comps.mTestInputBtnCompsStatsList.size(), 10u);
    EXPECT_NE(comps.mTglSwitch, nullptr);
    // The layout was built directly under the canvas, outside the window stack, so the test
    // removes it itself. The pointers in comps must not be used after this.
    Platform::GameObject::DestroyImmediate(&root);
}

}  // namespace Ostrand::UI::Testing
