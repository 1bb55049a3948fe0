/*
 * Drives a window stack through opening, closing, caching and discarding, with small windows that
 * write their hooks into a shared journal. An opened window is listed at once, a later engine tick
 * loads its layout and runs the create and open hooks, and closing moves it to a cache from which
 * it can be opened again. Many tests compare the journal as a whole, so the order of the hooks is
 * part of what they pin down. The journal is reached through a global pointer that the fixture
 * sets and clears, so hooks may run only while a fixture lives.
 */
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SceneLoop.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetBindTraits.h"
#include "platform/ui/WindowStack.h"
#include "platform/tween/Tweens.h"

#include "UiFixture.h"

#include <algorithm>
#include <stdexcept>

namespace Ostrand::UI
{

using namespace Ostrand::Platform;

// Visit gives the fields a fixed order, and the bindings of a layout follow it: 0 is mTransPanel,
// 1 is mTmpPower, 2 is mOBtnMenu. Reordering the calls changes which node a field is bound to, and
// the index shown in binding errors.
struct UITestMainComps
{
    RectTransform* mTransPanel = nullptr;
    Text* mTmpPower = nullptr;
    Button* mOBtnMenu = nullptr;
    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransPanel", mTransPanel);
        v.Field("mTmpPower", mTmpPower);
        v.Field("mOBtnMenu", mOBtnMenu);
    }
};

struct UITestOverlayComps
{
    Image* mImgMask = nullptr;
    template <class V>
    void Visit(V& v)
    {
        v.Field("mImgMask", mImgMask);
    }
};

// Points at the journal of the running StackFixture and is null otherwise. Note writes through it
// without a check, so it must be set before a window runs its first hook.
std::vector<std::string>* Journal = nullptr;

// Journals its hooks; its menu button writes the click count into the power label.
template <class Comps, int L, bool F>
class JournalWindow : public UIWindowOf<Comps>
{
public:
    // A window's depth starts from its layer, and a full-screen window hides the ones on layers
    // beneath it.
    static constexpr int Layer = L;
    static constexpr bool FullScreen = F;
    int Clicks = 0;
    bool ThrowOnOpen = false;

protected:
    // The window names begin with "Ostrand.UI.", which is 11 characters, and substr drops them:
    // "Ostrand.UI.UITestMain" is journaled as "UITestMain". The namespace and this number have to
    // change together.
    void Note(const std::string& what) { Journal->push_back(this->WindowName().substr(11) + ":" + what); }
    void OnCreate() override { Note("create"); }
    void OnOpen() override
    {
        // Reads the first user value, or -1 if none was passed: opening with {7} journals "open
        // 7", opening with nothing "open -1". The entry is written before the throw, so a failing
        // open leaves its trace too.
        Note("open " + std::to_string(this->UserDatas().template Get<int>(0, -1)));
        if (ThrowOnOpen)
            throw std::runtime_error("no row 7");
    }
    void OnClose() override { Note("close"); }
    void OnDestroy() override { Note("destroy"); }
    void OnSetVisible(bool visible) override { Note(visible ? "shown" : "hidden"); }
};

class UITestMain : public JournalWindow<UITestMainComps, 0, false>
{
protected:
    // The button is wired here and not in OnOpen, because create runs once for an instance while a
    // cached window can be opened many times. A listener added on each open would count one tap
    // several times.
    void OnCreate() override
    {
        JournalWindow::OnCreate();
        Comps.mOBtnMenu->OnClick().AddListener([this] { Comps.mTmpPower->SetText(std::to_string(++Clicks) + "K"); });
    }
};
class UITestPopup : public JournalWindow<UITestMainComps, 10000, true>
{
};
class UITestTip : public JournalWindow<UITestMainComps, 15000, false>
{
};
class UITestOverlay : public JournalWindow<UITestOverlayComps, 21000, false>
{
};
class UITestSecond : public JournalWindow<UITestMainComps, 0, false>
{
};

// Closing starts a fade on its label whose end writes into the window.
class UITestFader : public JournalWindow<UITestMainComps, 0, false>
{
protected:
    void OnClose() override
    {
        JournalWindow::OnClose();
        // The fade is far shorter than one tick, so the first tween step to reach it would finish
        // it and run the callback. Since the callback holds `this`, a "faded" entry after a
        // discard would mean that the tween outlived its window.
        Tweens::Scale(Comps.mTmpPower->GetTransform(), 0.0f, 0.001)->OnComplete([this] { Note("faded"); });
    }
};
// Its destroy hook closes another window.
class UITestCloser : public JournalWindow<UITestMainComps, 0, false>
{
protected:
    // Runs in the middle of a discard, so the cache gains UITestMain while it is being emptied.
    void OnDestroy() override
    {
        JournalWindow::OnDestroy();
        WindowStack::Current()->CloseWindow<UITestMain>();
    }
};

// Its frame hook closes it and empties the cache, itself included, then goes on using itself.
class UITestSelfCloser : public JournalWindow<UITestMainComps, 0, false>
{
public:
    // Marks the end of the object itself, which can come later than its destroy hook. The journal
    // may be gone by then: the fixture clears the pointer, and its stack, declared before the
    // journal vector, is destroyed after it.
    ~UITestSelfCloser() override
    {
        if (Journal)
            Journal->push_back("UITestSelfCloser:freed");
    }

protected:
    // Both calls run their hooks before they return, so this method goes on in a window that is
    // already closed and destroyed. The object has to stay allocated until then, and the increment
    // of Clicks touches it to prove that.
    void OnUpdate() override
    {
        Note("frame");
        WindowStack::Current()->CloseWindow<UITestSelfCloser>();
        WindowStack::Current()->DiscardCachedWindows();
        Note("frame goes on " + std::to_string(++Clicks));
    }
};
class UITestTicker : public JournalWindow<UITestMainComps, 15000, false>
{
protected:
    void OnUpdate() override { Note("frame"); }
};

}  // namespace Ostrand::UI

using namespace Ostrand::Platform;
using namespace Ostrand::UI;

namespace
{

struct StackFixture : UiTest::UiFixture
{
    // The declaration order matters: the engine takes the clock, the loop takes the engine and the
    // scene, and the stack takes the engine, so each is built after what it refers to and
    // destroyed before it.
    FakeClock clock;
    Engine engine{clock};
    SceneLoop loop{engine, scene, &events};
    WindowStack stack{engine};
    std::vector<std::string> journal;
    std::vector<std::string> notices;
    EventBus::ListenerId openedId, closedId;

    StackFixture()
    {
        Journal = &journal;
        // The canvas gets its tag and both child nodes before Initialize sees it. Open windows are
        // parented to Desktop and closed ones to DesktopCache, whose inactive state keeps their
        // panels out of the active hierarchy.
        canvasObject->SetTag("MainCanvas");
        GameObject::CreateUI("Desktop", &canvasObject->GetTransform()).GetRectTransform()->StretchToParent();
        GameObject::CreateUI("DesktopCache", &canvasObject->GetTransform()).SetActive(false);
        // An EXPECT, because GoogleTest's fatal ASSERT macros cannot be used in a constructor.
        EXPECT_TRUE(stack.Initialize(*GameObject::FindWithTag("MainCanvas")));
        openedId = engine.Events().AddListener<UIWindowOpened>(
            [this](UIWindowOpened& m) { notices.push_back("opened " + m.WindowName); });
        closedId = engine.Events().AddListener<UIWindowClosed>(
            [this](UIWindowClosed& m) { notices.push_back("closed " + m.WindowName); });
    }
    ~StackFixture() override { Journal = nullptr; }

    void Tick() { engine.Tick(1.0 / 60); }
    template <class T>
    T& Open(UserData data = {})
    {
        // A single tick ends the load and runs the open hook, so the caller gets a window that is
        // already open. The reference stays good across a close, but not once the window has been
        // discarded from the cache.
        auto op = stack.OpenWindowAsync<T>(std::move(data));
        Tick();
        EXPECT_EQ(op->Status(), EOperationStatus::Succeed) << op->Error();
        return *stack.GetWindow<T>();
    }
};

}  // namespace

TEST_F(StackFixture, OpenTapTickAndReadTheLabel)
{
    auto op = stack.OpenWindowAsync<UITestMain>({7});
    EXPECT_FALSE(op->IsDone());  // the layout arrives on a later frame
    EXPECT_TRUE(stack.HasWindow("Ostrand.UI.UITestMain"));
    EXPECT_TRUE(journal.empty());
    Tick();
    ASSERT_TRUE(op->IsFinished());
    ASSERT_EQ(op->Status(), EOperationStatus::Succeed);
    EXPECT_EQ(journal, (std::vector<std::string>{"UITestMain:create", "UITestMain:open 7"}));
    auto& w = *stack.GetWindow<UITestMain>();
    EXPECT_EQ(op->Window(), &w);
    EXPECT_EQ(w.Panel()->GetTransform().Parent(), &stack.Desktop()->GetTransform());

    EXPECT_EQ(pointer.Tap(w.Comps.mOBtnMenu->GetGameObject()), &w.Comps.mOBtnMenu->GetGameObject());
    Tick();
    EXPECT_EQ(w.Comps.mTmpPower->GetText(), "1K");
}

TEST_F(StackFixture, FullScreenWindowHidesTheOnesBelowUntilItCloses)
{
    auto& main = Open<UITestMain>();
    auto& tip = Open<UITestTip>();
    journal.clear();
    auto& popup = Open<UITestPopup>();
    EXPECT_FALSE(main.Visible());
    EXPECT_TRUE(tip.Visible());  // above the full-screen window
    EXPECT_TRUE(popup.Visible());
    // The window below is hidden between the create and the open hook of the new one, so it is
    // already out of sight when OnOpen runs.
    EXPECT_EQ(journal, (std::vector<std::string>{"UITestPopup:create", "UITestMain:hidden", "UITestPopup:open -1"}));
    EXPECT_EQ(main.Panel()->Layer(), RenderLayer::IgnoreRaycast);
    // A hidden window takes no taps: nothing covers its button, yet the tap finds nothing.
    EXPECT_EQ(pointer.Tap(main.Comps.mOBtnMenu->GetGameObject()), nullptr);
    EXPECT_EQ(main.Clicks, 0);

    journal.clear();
    stack.CloseWindow<UITestPopup>();
    EXPECT_TRUE(main.Visible());
    EXPECT_EQ(journal, (std::vector<std::string>{"UITestPopup:close", "UITestMain:shown"}));
    EXPECT_EQ(main.Panel()->Layer(), RenderLayer::UI);
    pointer.Tap(main.Comps.mOBtnMenu->GetGameObject());
    EXPECT_EQ(main.Clicks, 1);
    stack.CloseWindow<UITestPopup>();  // not open: nothing
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(StackFixture, BlockingOverlaySwallowsTheTap)
{
    auto& main = Open<UITestMain>();
    auto& overlay = Open<UITestOverlay>();
    EXPECT_TRUE(main.Visible());  // not full screen: nothing is hidden
    // The mask's window is on layer 21000 and the button's on 0, so the mask takes the tap
    // although the button stays visible.
    EXPECT_EQ(pointer.Tap(main.Comps.mOBtnMenu->GetGameObject()), &overlay.Comps.mImgMask->GetGameObject());
    Tick();
    EXPECT_EQ(main.Clicks, 0);
    EXPECT_EQ(main.Comps.mTmpPower->GetText(), "");
    stack.CloseWindow<UITestOverlay>();
    pointer.Tap(main.Comps.mOBtnMenu->GetGameObject());
    EXPECT_EQ(main.Clicks, 1);
}

TEST_F(StackFixture, DepthsFollowLayersAndReopeningMovesToTheTopOfTheLayer)
{
    auto& main = Open<UITestMain>();
    auto& second = Open<UITestSecond>();
    auto& tip = Open<UITestTip>();
    auto names = [&] {
        std::vector<std::string> out;
        for (UIWindow* w : stack.Windows())
            out.push_back(w->WindowName().substr(11) + "@" + std::to_string(w->Depth()));
        return out;
    };
    // Depth starts at the layer and rises by 100 for each further window on it: 0 and 100 on layer
    // 0, and 15000 for the single window on its own layer.
    EXPECT_EQ(names(), (std::vector<std::string>{"UITestMain@0", "UITestSecond@100", "UITestTip@15000"}));
    EXPECT_EQ(second.Panel()->GetComponent<Canvas>()->SortingOrder(), 100);
    // A child canvas sorts 5 above its window.
    Canvas& inner = second.Comps.mTmpPower->GetGameObject().AddComponent<Canvas>();

    journal.clear();
    Open<UITestMain>(UserData{3});
    EXPECT_EQ(journal, (std::vector<std::string>{"UITestMain:open 3"}));  // no second create
    EXPECT_EQ(names(), (std::vector<std::string>{"UITestSecond@0", "UITestMain@100", "UITestTip@15000"}));
    // The child canvas was added while its window stood at 100. Moving UITestMain to the top put
    // that window at 0, and the canvas inside followed: 0 + 5.
    EXPECT_EQ(inner.SortingOrder(), 5);
    EXPECT_EQ(stack.TopWindow(), &tip);
    EXPECT_EQ(stack.TopWindowOfLayer(0), &main);
}

TEST_F(StackFixture, ClosedWindowsWaitInTheCacheUntilDiscarded)
{
    auto& first = Open<UITestMain>(UserData{1});
    first.Clicks = 5;  // fields survive a close
    stack.CloseWindow<UITestMain>();
    EXPECT_FALSE(stack.HasWindow<UITestMain>());
    EXPECT_TRUE(stack.IsCached("Ostrand.UI.UITestMain"));
    EXPECT_EQ(first.Panel()->GetTransform().Parent(), &stack.DesktopCache()->GetTransform());
    EXPECT_FALSE(first.Panel()->ActiveSelf());

    auto& again = Open<UITestMain>(UserData{2});
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(again.Clicks, 5);
    EXPECT_TRUE(again.Panel()->ActiveInHierarchy());

    stack.CloseWindow<UITestMain>();
    // From here on `first` and `again` must not be used, as their window is discarded. The click
    // count tells the new instance apart, not the address, because an allocator may hand out the
    // same address again.
    stack.DiscardCachedWindows();
    auto& fresh = Open<UITestMain>(UserData{3});
    EXPECT_EQ(fresh.Clicks, 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"UITestMain:create", "UITestMain:open 1", "UITestMain:close",
                                                 "UITestMain:open 2", "UITestMain:close", "UITestMain:destroy",
                                                 "UITestMain:create", "UITestMain:open 3"}));
}

// An answer about the open windows is kept while OpenEdits stays: it moves with every change of the
// open windows (an open that is still loading, a close, a close while loading) and with nothing else,
// and another stack never shows a value this one had.
TEST_F(StackFixture, OpenEditsMoveWithEachChangeOfTheOpenWindowsAndNeverRepeatAcrossStacks)
{
    std::vector<std::uint64_t> seen{stack.OpenEdits()};
    // Compares with each value seen so far and not just the last one, so a number that returned to
    // an earlier value would fail as well. The call also records the current value, so it is made
    // once per expected change.
    const auto moved = [&]
    {
        const bool fresh = std::find(seen.begin(), seen.end(), stack.OpenEdits()) == seen.end();
        seen.push_back(stack.OpenEdits());
        return fresh;
    };
    stack.OpenWindowAsync<UITestMain>();
    EXPECT_TRUE(moved()) << "listed while its layout loads";
    const std::uint64_t listed = stack.OpenEdits();
    Tick();
    Tick();
    EXPECT_EQ(stack.OpenEdits(), listed) << "the load ending and quiet frames change no open window";
    Open<UITestPopup>();
    EXPECT_TRUE(moved());
    stack.CloseWindow<UITestPopup>();
    EXPECT_TRUE(moved());
    stack.CloseWindow<UITestPopup>();
    // Compared directly, because `moved` answers true only for a new value.
    EXPECT_EQ(stack.OpenEdits(), seen.back()) << "closing a window that is not open changes nothing";
    stack.OpenWindowAsync<UITestSecond>();
    EXPECT_TRUE(moved());
    stack.CloseWindow<UITestSecond>();
    EXPECT_TRUE(moved()) << "closed while loading";
    {
        // If each stack counted on its own from the same start, this one would begin with the
        // first value in `seen`.
        WindowStack other{engine};
        EXPECT_EQ(std::find(seen.begin(), seen.end(), other.OpenEdits()), seen.end());
    }
    // Lets the load of the closed UITestSecond end while the journal still exists, since a window
    // closed while loading still runs its create hook.
    Tick();
}

TEST_F(StackFixture, EmptyingTheCacheUnderAnOpenWindowLeavesItWorkingAndRunsNothingOfTheDiscarded)
{
    auto& main = Open<UITestMain>(UserData{1});
    Open<UITestFader>();
    Open<UITestCloser>();
    stack.CloseWindow<UITestFader>();  // its fade is still running when the cache is emptied
    stack.CloseWindow<UITestCloser>();
    journal.clear();

    stack.DiscardCachedWindows();
    Tick();  // the fade's step comes after the discard in the same frame
    // UITestMain enters the cache in the middle of the pass, so it is closed but not destroyed by
    // it. UITestCloser goes before UITestFader although it was closed later.
    EXPECT_EQ(journal, (std::vector<std::string>{"UITestCloser:destroy", "UITestMain:close", "UITestFader:destroy"}));
    // The window its destroy hook closed waits in the cache for the next pass, whole.
    EXPECT_TRUE(stack.IsCached("Ostrand.UI.UITestMain"));
    ASSERT_NE(main.Panel(), nullptr);
    EXPECT_EQ(&Open<UITestMain>(UserData{2}), &main);
    EXPECT_EQ(pointer.Tap(main.Comps.mOBtnMenu->GetGameObject()), &main.Comps.mOBtnMenu->GetGameObject());
    Tick();
    // One tap still counts once, so opening the cached window again has not wired the button a
    // second time.
    EXPECT_EQ(main.Comps.mTmpPower->GetText(), "1K");

    // An open window is never discarded.
    stack.DiscardCachedWindows();
    EXPECT_EQ(stack.GetWindow<UITestMain>(), &main);
    EXPECT_TRUE(main.IsPrepared());
    EXPECT_TRUE(main.Panel()->ActiveInHierarchy());
    auto& fader = Open<UITestFader>(UserData{3});
    EXPECT_EQ(fader.Comps.mTmpPower->GetTransform().LocalScale().x, 1.0f);  // a new instance
    EXPECT_EQ(journal.back(), "UITestFader:open 3");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "UITestFader:faded"), 0);
}

TEST_F(StackFixture, AWindowThatFreesItselfInItsFrameHookLastsUntilThePassEnds)
{
    Open<UITestTicker>();  // on a higher layer: it ticks after the other
    Open<UITestSelfCloser>();
    journal.clear();
    Tick();
    // The lower layer ticks first. The window's destroy hook runs inside the discard call, but the
    // object is freed only after the ticker has had its frame, so a window vanishing during the
    // pass does not make it skip the next one.
    EXPECT_EQ(journal, (std::vector<std::string>{"UITestSelfCloser:frame", "UITestSelfCloser:close",
                                                 "UITestSelfCloser:destroy", "UITestSelfCloser:frame goes on 1",
                                                 "UITestTicker:frame", "UITestSelfCloser:freed"}));
    EXPECT_FALSE(stack.IsCached("Ostrand.UI.UITestSelfCloser"));
    journal.clear();
    Tick();
    EXPECT_EQ(journal, (std::vector<std::string>{"UITestTicker:frame"}));
}

TEST_F(StackFixture, NotificationsCarryTheFullNameOnALaterFrame)
{
    stack.OpenWindowAsync<UITestMain>();
    Tick();  // loads and opens; the notice waits for the next frame
    EXPECT_TRUE(notices.empty());
    Tick();
    EXPECT_EQ(notices, (std::vector<std::string>{"opened Ostrand.UI.UITestMain"}));
    stack.CloseWindow<UITestMain>();
    // The close takes effect at once, but its notice is queued for the next tick.
    EXPECT_EQ(notices.size(), 1u);
    Tick();
    EXPECT_EQ(notices, (std::vector<std::string>{"opened Ostrand.UI.UITestMain", "closed Ostrand.UI.UITestMain"}));
}

TEST_F(StackFixture, WindowClosedWhileLoadingGoesToTheCache)
{
    auto op = stack.OpenWindowAsync<UITestMain>();
    auto shared = stack.OpenWindowAsync<UITestMain>(UserData{4});
    // Opening a window that is still loading joins the running operation instead of starting
    // another.
    EXPECT_EQ(op, shared);
    stack.CloseWindow<UITestMain>();
    Tick();
    EXPECT_EQ(op->Status(), EOperationStatus::Succeed);
    EXPECT_FALSE(stack.HasWindow<UITestMain>());
    EXPECT_TRUE(stack.IsCached("Ostrand.UI.UITestMain"));
    // The load runs to its end and creates the window, but because of the close in between,
    // neither the open nor the close hook runs.
    EXPECT_EQ(journal, (std::vector<std::string>{"UITestMain:create"}));
}

TEST_F(StackFixture, BadLayoutsAndFaultyHooksFailSoftly)
{
    std::vector<std::string> errors;
    // The sink holds a reference to the local `errors`, so the previous one must be back before
    // the test returns. It is therefore restored ahead of the ASSERT below, which leaves the
    // function at once when it fails.
    auto previous = Log::SetSink([&](LogType type, std::string_view text) {
        if (type != LogType::Log)
            errors.emplace_back(text);
    });
    // A layout file whose bindings do not match the holder.
    stack.SetLayoutSource([](const std::string& location) -> std::optional<std::string> {
        if (location != "bad")
            return std::nullopt;
        // Binding 1 belongs to mTmpPower, a Text, but names node A, which carries just an Image.
        // That mismatch is what the expected message spells out.
        return R"({"name": "UITestMain", "bindings": ["", "A", "B"],
                   "children": [{"name": "A", "components": [{"type": "Image"}]}, {"name": "B"}]})";
    });
    auto op = stack.OpenWindowAsync<UITestMain>({}, "bad");
    Tick();
    EXPECT_EQ(op->Status(), EOperationStatus::Failed);
    const std::string expected =
        "Layout of Ostrand.UI.UITestMain: binding 1 (mTmpPower) expects Text but node \"A\" has none";
    EXPECT_EQ(op->Error(), expected);
    EXPECT_FALSE(stack.HasWindow<UITestMain>());
    EXPECT_FALSE(stack.IsCached("Ostrand.UI.UITestMain"));
    // The failed load leaves no half-built panel on the desktop.
    EXPECT_EQ(stack.Desktop()->GetTransform().ChildCount(), 0u);

    // An unregistered name is refused.
    auto unknown = stack.OpenWindowAsync("Ostrand.UI.UINope");
    Tick();
    EXPECT_EQ(unknown->Status(), EOperationStatus::Failed);

    // A throwing open hook is logged; the window is open and the stack goes on.
    stack.Register<UITestSecond>();
    auto second = stack.OpenWindowAsync<UITestSecond>();
    Tick();
    // The flag lives on the instance, so the first open has to succeed. Opening the window again
    // reaches the same instance and runs the hook that now throws.
    stack.GetWindow<UITestSecond>()->ThrowOnOpen = true;
    stack.OpenWindowAsync<UITestSecond>();
    Tick();
    EXPECT_TRUE(stack.HasWindow<UITestSecond>());
    Log::SetSink(previous);
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0], expected);
    EXPECT_EQ(errors[1], "OpenWindowAsync: window Ostrand.UI.UINope is not registered");
    EXPECT_EQ(errors[2], "Ostrand.UI.UITestSecond open hook: no row 7");
}
