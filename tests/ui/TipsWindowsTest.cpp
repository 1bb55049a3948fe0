// The toasts, the confirm dialog and the waiting overlay, driven through the event bus and tapped
// through the raycaster.
#include "WindowFixture.h"

#include "core/events/StatsEvents.h"
#include "core/events/UIControlEvents.h"
#include "platform/ui/Button.h"
#include "ui/shell/UITips.h"
#include "ui/shell/UIWaiting.h"

namespace Ostrand::UI::Testing
{

using Platform::Color;
using Platform::GameObject;

// A popup under the overlays with one button that counts its clicks.
struct TipsProbeComps
{
    Platform::RectTransform* mTransroot = nullptr;
    Platform::Button* mOBtnPress = nullptr;
    // Pairs each pointer with the name string it is bound under. OnCreate uses mOBtnPress without
    // a check, so the binding has to be done by then.
    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransroot", mTransroot);
        v.Field("mOBtnPress", mOBtnPress);
    }
};

class TipsProbe final : public Platform::UIWindowOf<TipsProbeComps>
{
public:
    static constexpr int Layer = 10000;
    static constexpr bool FullScreen = false;
    int Clicks = 0;

protected:
    // The listener captures the window itself, so the count lives and dies with this probe, and a
    // test reads it straight from Clicks.
    void OnCreate() override { Comps.mOBtnPress->OnClick().AddListener([this] { ++Clicks; }); }
};

// Each test opens only the windows it needs, but all three types are registered up front so that
// Open can find them by type.
class TipsWindowsTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        Stack().Register<UITips>();
        Stack().Register<UIWaiting>();
        Stack().Register<TipsProbe>();
    }

    // A test opens the window through this before it sends any event, because the open window is
    // what turns the events into toasts and dialogs.
    UITips& Tips()
    {
        UITips* tips = Open<UITips>();
        EXPECT_NE(tips, nullptr);
        return *tips;
    }
    // Goes over the event bus, as game code would, instead of calling the window. It is static so
    // that a confirm action with no captures can raise a further dialog.
    static void Dialog(std::string tips, std::function<void()> onConfirm, bool maskIsConfirm, bool showClose)
    {
        Game::ShowComfirmTipsEvent::SendEventMessage(std::string("Title"), std::move(tips), std::move(onConfirm),
                                                     maskIsConfirm, showClose);
    }
    // Asks for the state in the hierarchy, so a part whose own flag is on still counts as hidden
    // when a parent is switched off.
    static bool Shown(const Platform::Component* part) { return part->GetGameObject().ActiveInHierarchy(); }
    // A touch on the backdrop beside the dialog's panel.
    GameObject* TapBackdrop()
    {
        // The hit object is returned so that the caller can prove the touch landed on the backdrop
        // and not on the panel. The frame after it lets the tap take effect first.
        GameObject* hit = Pointer().Tap(Platform::Vector2{40, 40});
        Frame();
        return hit;
    }
};

TEST_F(TipsWindowsTest, ACommonTipShowsForItsTimeAndDropsTheTipsThatComeMeanwhile)
{
    UITips& tips = Tips();
    Game::ShowCommonTipsEvent::SendEventMessage(std::string("first"));
    // Sent while "first" is up, so it is dropped and not queued. The text checks here and after
    // "third" would fail if a later tip replaced the running one.
    Game::ShowCommonTipsEvent::SendEventMessage(std::string("second"));
    Frame();
    EXPECT_TRUE(Shown(tips.Comps.mGroupCommonTips));
    EXPECT_EQ(tips.Comps.mTmpCommonTips->GetText(), "first");
    Seconds(1.0);
    Game::ShowCommonTipsEvent::SendEventMessage(std::string("third"));
    EXPECT_EQ(tips.Comps.mTmpCommonTips->GetText(), "first");
    EXPECT_FLOAT_EQ(tips.Comps.mRectCommonTips->AnchoredPosition().y, 400);

    // One frame, 1.0 s and 0.75 s add up to a little over 1.75 s, just past the time a tip stays.
    Seconds(0.75);  // 1.7 s on screen
    EXPECT_FALSE(Shown(tips.Comps.mGroupCommonTips));
    // "fourth" shows at once, which proves that neither "second" nor "third" was waiting in line.
    // The alpha check catches a fade left over from the first showing.
    Game::ShowCommonTipsEvent::SendEventMessage(std::string("fourth"));
    Frame();
    EXPECT_TRUE(Shown(tips.Comps.mGroupCommonTips));
    EXPECT_EQ(tips.Comps.mTmpCommonTips->GetText(), "fourth");
    EXPECT_FLOAT_EQ(tips.Comps.mGroupCommonTips->Alpha(), 1);
}

TEST_F(TipsWindowsTest, ThePowerToastColoursAndTurnsItsArrowByTheChange)
{
    UITips& tips = Tips();
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1};
    struct Case
    {
        // The texts step one letter per factor of 1000 and drop trailing zeros: 1234 gives
        // "1.23A", 1500000 gives "1.5B" and 1000 gives "1A", while 900 stays plain.
        long long power, delta;
        const char* powerText;
        const char* deltaText;
        Color color;
        // The arrow's vertical scale is the sign of the change: 1 for a gain, -1 turns it upside
        // down for a loss, and 0 flattens it when nothing changed. Zero still counts as green.
        float arrowY;
    } cases[] = {
        {1234, 0, "1.23A", "0", green, 0},
        {1500000, 1000, "1.5B", "1A", green, 1},
        {900, -20, "900", "-20", red, -1},
    };
    for (const Case& c : cases)
    {
        Game::FightPowerChangeEvent::SendEventMessage(Platform::BigInteger(c.power), Platform::BigInteger(c.delta));
        Frame();
        EXPECT_TRUE(Shown(tips.Comps.mGroupTipsPowerChange)) << c.delta;
        EXPECT_EQ(tips.Comps.mTmpPowerValue->GetText(), c.powerText);
        EXPECT_EQ(tips.Comps.mTmpDeltaPowerValue->GetText(), c.deltaText);
        EXPECT_EQ(tips.Comps.mTmpDeltaPowerValue->GetColor(), c.color) << c.delta;
        EXPECT_EQ(tips.Comps.mImgArrow->GetColor(), c.color) << c.delta;
        EXPECT_EQ(tips.Comps.mImgArrow->GetTransform().LocalScale(), (Platform::Vector3{1, c.arrowY, 1}));
        Seconds(1.0);  // a later change restarts the toast
    }
    // The last toast already had a frame and 1.0 s inside the loop, so this takes it past 1.8 s.
    // The third change came about 2 s after the first and was still visible, so each change gets
    // its own full time.
    Seconds(0.8);
    EXPECT_FALSE(Shown(tips.Comps.mGroupTipsPowerChange));
}

TEST_F(TipsWindowsTest, ToastsTakeNoTouches)
{
    UITips& tips = Tips();
    Game::ShowCommonTipsEvent::SendEventMessage(std::string("tip"));
    Game::FightPowerChangeEvent::SendEventMessage(Platform::BigInteger(10), Platform::BigInteger(1));
    Frame();
    for (const Platform::Component* part : std::initializer_list<const Platform::Component*>{
             tips.Comps.mTmpCommonTips, tips.Comps.mTmpPowerValue, tips.Comps.mImgArrow})
    {
        // The centre is optional and is checked before use. A null hit means the ray finds nothing
        // there at all, so a toast can lie over other controls without stealing their touches.
        auto centre = Platform::TestPointer::ScreenCenter(part->GetGameObject());
        ASSERT_TRUE(centre);
        EXPECT_EQ(Pointer().HitAt(*centre), nullptr) << part->GetGameObject().Name();
    }
}

TEST_F(TipsWindowsTest, TheBackdropConfirmsOnlyWhenTheDialogSaysSo)
{
    UITips& tips = Tips();
    // Both passes use the same open window, so the second also proves that a closed dialog can be
    // raised again.
    for (const bool maskIsConfirm : {true, false})
    {
        int confirmed = 0;
        Dialog("Go on?", [&] { ++confirmed; }, maskIsConfirm, false);
        Seconds(0.5);  // the panel's opening animation
        ASSERT_TRUE(tips.IsConfirmShown());
        EXPECT_FALSE(Shown(tips.Comps.mBtnConfirmTipsClose));
        // The backdrop is itself a button and is hit in both passes. The flag decides only whether
        // its tap also runs the action; the dialog closes either way.
        EXPECT_EQ(TapBackdrop(), &tips.Comps.mOBtnConfirmTips->GetGameObject());
        // IsConfirmShown turns false at the tap, while the dialog's objects are only checked as
        // hidden after the closing animation. The two must not be used for one another.
        EXPECT_FALSE(tips.IsConfirmShown());  // closing
        EXPECT_EQ(confirmed, 0);              // the action waits for the panel's animation
        Seconds(0.5);
        EXPECT_FALSE(Shown(tips.Comps.mTransConfirmTips)) << maskIsConfirm;
        EXPECT_EQ(confirmed, maskIsConfirm ? 1 : 0);
    }
}

TEST_F(TipsWindowsTest, ASecondDialogReplacesTheFirstAndItsConfirmButtonRunsOnlyTheSecondAction)
{
    UITips& tips = Tips();
    std::vector<std::string> runs;
    Dialog("first", [&] { runs.push_back("first"); }, false, false);
    Frame();
    // Arrives one frame after the first, while that dialog is still up. Text, action and close
    // button are all replaced, and the first action is discarded without running.
    Dialog("second", [&] { runs.push_back("second"); }, false, true);
    Frame();
    EXPECT_EQ(tips.Comps.mTmpConfirmTips->GetText(), "second");
    EXPECT_TRUE(Shown(tips.Comps.mBtnConfirmTipsClose));
    // A tap on the panel between its buttons neither confirms nor closes.
    EXPECT_EQ(Tap(tips.Comps.mTmpConfirmTips->GetGameObject()), &tips.Comps.mDAnimConfirmTipsPanel->GetGameObject());
    // Gives a wrongly started close time to finish, so that it would show in the next check.
    Seconds(0.5);
    EXPECT_TRUE(tips.IsConfirmShown());

    GameObject& confirm = tips.Comps.mBtnConfirmTipsConfirm->GetGameObject();
    // Getting the button itself back as the hit proves that no other part of the dialog covers it.
    EXPECT_EQ(Tap(confirm), &confirm);
    Seconds(0.5);
    EXPECT_EQ(runs, std::vector<std::string>{"second"});
    EXPECT_FALSE(Shown(tips.Comps.mTransConfirmTips));
    EXPECT_EQ(Tap(confirm), nullptr);  // hidden: nothing of the dialog takes touches
}

TEST_F(TipsWindowsTest, TheCloseButtonHidesWithoutTheActionAndADialogTheActionRaisesStaysUp)
{
    UITips& tips = Tips();
    int runs = 0;
    Dialog("close me", [&] { ++runs; }, false, true);
    Frame();
    Tap(tips.Comps.mBtnConfirmTipsClose->GetGameObject());
    Seconds(0.5);
    EXPECT_FALSE(Shown(tips.Comps.mTransConfirmTips));
    EXPECT_EQ(runs, 0);

    // The action raises a new dialog from inside the old one's close. The close must therefore
    // finish hiding before it runs the action, or it would take "next" down as well. The new
    // dialog has no action of its own.
    Dialog("chain", [] { Dialog("next", nullptr, false, false); }, false, false);
    Frame();
    Tap(tips.Comps.mBtnConfirmTipsConfirm->GetGameObject());
    Seconds(0.5);
    EXPECT_TRUE(tips.IsConfirmShown());
    EXPECT_EQ(tips.Comps.mTmpConfirmTips->GetText(), "next");
    // A scale left over from the first dialog's closing animation would show here as a value other
    // than 1.
    EXPECT_FLOAT_EQ(tips.Comps.mDAnimConfirmTipsPanel->GetTransform().LocalScale().x, 1);
}

TEST_F(TipsWindowsTest, AWaitingOverlayClosedEarlyLeavesNoTimeOutForTheNextOne)
{
    // The first value is the delay before the mask becomes visible, the second the time-out in
    // seconds. With 0 the mask is opaque by the time of the check.
    UIWaiting* waiting = Open<UIWaiting>({0, 5});
    ASSERT_NE(waiting, nullptr);
    Seconds(2);
    EXPECT_FLOAT_EQ(waiting->Comps.mGroupTransparentMask->Alpha(), 1);
    Stack().CloseWindow<UIWaiting>();
    Frame();

    waiting = Open<UIWaiting>({1});
    ASSERT_NE(waiting, nullptr);
    EXPECT_FLOAT_EQ(waiting->Comps.mGroupTransparentMask->Alpha(), 0);
    // The first open had 2 s of its 5 s behind it, so 4 s more reaches 6 s. A time-out that
    // survived the close would have shut this second overlay, which was given none.
    Seconds(4);  // past the first open's time-out
    EXPECT_TRUE(Stack().HasWindow<UIWaiting>());
    EXPECT_FLOAT_EQ(waiting->Comps.mGroupTransparentMask->Alpha(), 1);

    // Its own time-out closes it, mask back at alpha 0.
    Stack().CloseWindow<UIWaiting>();
    waiting = Open<UIWaiting>({0, 3});
    // 2.9 s is just short of the 3 s time-out, and the 0.2 s that follow cross it at 3.1 s.
    Seconds(2.9);
    EXPECT_TRUE(Stack().HasWindow<UIWaiting>());
    Seconds(0.2);
    EXPECT_FALSE(Stack().HasWindow<UIWaiting>());
    EXPECT_FLOAT_EQ(waiting->Comps.mGroupTransparentMask->Alpha(), 0);
}

TEST_F(TipsWindowsTest, AWaitingOverlayWithoutUserDataBlocksTapsUnseenUntilClosed)
{
    TipsProbe* probe = Open<TipsProbe>();
    ASSERT_NE(probe, nullptr);
    UIWaiting* waiting = Open<UIWaiting>();
    ASSERT_NE(waiting, nullptr);
    GameObject& button = probe->Comps.mOBtnPress->GetGameObject();
    Seconds(3);
    // The overlay takes the touch although its alpha is 0, so blocking depends on its being open
    // and not on its being visible.
    EXPECT_EQ(Tap(button), &waiting->Comps.mGroupTransparentMask->GetGameObject());
    EXPECT_EQ(probe->Clicks, 0);
    EXPECT_FLOAT_EQ(waiting->Comps.mGroupTransparentMask->Alpha(), 0);

    Stack().CloseWindow<UIWaiting>();
    // The same tap now reaches the button, which proves that the overlay alone had stopped it.
    EXPECT_EQ(Tap(button), &button);
    EXPECT_EQ(probe->Clicks, 1);
}

}  // namespace Ostrand::UI::Testing
