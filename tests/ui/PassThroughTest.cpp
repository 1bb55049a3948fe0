/*
 * Checks two overlays that lie on top of other controls and hand pointer events on to them.
 * Simulated taps and drags hit the overlay first, and listeners on the objects beneath count what
 * arrives. The passer fixture covers forwarding to the control below or to a set target, holding
 * back the click, and replacing a refused drop's release with an empty one. The touch-pass fixture
 * covers which buttons get a click, what blocks it, and who keeps a drag. Nodes made later lie
 * above earlier ones, so the order of creation decides what is hit.
 */
#include "../platform/ui/UiFixture.h"

#include "platform/ui/Button.h"
#include "platform/ui/EventTriggerListener.h"
#include "ui/shell/UIEventPasser.h"
#include "ui/shell/UITouchPass.h"

#include <functional>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

using namespace UiTest;
using Ostrand::UI::UIEventPasser;
using Ostrand::UI::UITouchPass;

namespace
{

// What reached one object beneath an overlay.
struct Received
{
    int down = 0, up = 0, click = 0, beginDrag = 0, drag = 0, endDrag = 0;
    std::vector<PointerEventData> endDragData;

    // The listeners hold this object's address, so it must stay in place while they are attached.
    // Assigning a fresh Received to it clears the counts and leaves the listeners working.
    void Watch(GameObject& go)
    {
        auto& l = EventTriggerListener::Get(go);
        l.OnDown.AddListener([this](PointerEventData&) { ++down; });
        l.OnUp.AddListener([this](PointerEventData&) { ++up; });
        l.OnClick.AddListener([this](PointerEventData&) { ++click; });
        l.OnBeginDragged.AddListener([this](PointerEventData&) { ++beginDrag; });
        l.OnDragging.AddListener([this](PointerEventData&) { ++drag; });
        l.OnEndDragged.AddListener([this](PointerEventData& d) {
            ++endDrag;
            // Stored as a copy, so the release can be examined after the drag is over.
            endDragData.push_back(d);
        });
    }
};

constexpr Vector2 Centre{540, 960};

// Members initialise in declaration order, which puts the overlay above the control. The target
// spans 150 to 250 on both axes, clear of the overlay, so events reach it only by being forwarded.
struct PasserFixture : UiFixture
{
    GameObject* below = &Node("control", Centre, {600, 600});
    GameObject* elsewhere = &Node("target", {200, 200}, {100, 100});
    GameObject* overlay = &Node("hole", Centre, {300, 300});
    UIEventPasser& passer = overlay->AddComponent<UIEventPasser>();
    Received atBelow, atTarget;
    int ownClicks = 0, ownUps = 0;

    PasserFixture()
    {
        atBelow.Watch(*below);
        atTarget.Watch(*elsewhere);
        passer.OnClick.AddListener([this](PointerEventData&) { ++ownClicks; });
        passer.OnUp.AddListener([this](PointerEventData&) { ++ownUps; });
    }
};

TEST_F(PasserFixture, TapReachesTheControlBeneathOrTheTargetAndClickCanBeHeldBack)
{
    struct Case
    {
        const char* name;
        int disableType;
        bool withTarget;
        std::tuple<int, int, int> below, target;  // down, up, click
    };
    const Case cases[] = {
        {"forward all", UIEventPasser::None, false, {1, 1, 1}, {0, 0, 0}},
        {"click held back", UIEventPasser::Click, false, {1, 1, 0}, {0, 0, 0}},
        // Up is never held back: the control that took the down gets its up.
        {"up flag", UIEventPasser::Up, false, {1, 1, 1}, {0, 0, 0}},
        {"to the target", UIEventPasser::None, true, {0, 0, 0}, {1, 1, 1}},
        {"to the target, no click", UIEventPasser::Click, true, {0, 0, 0}, {1, 1, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        atBelow = Received{};
        atTarget = Received{};
        ownClicks = ownUps = 0;
        passer.DisableType = c.disableType;
        // With a target set, the control beneath must receive nothing, even though it lies right
        // under the pointer.
        passer.Target = c.withTarget ? elsewhere : nullptr;

        EXPECT_EQ(pointer.Tap(Centre), overlay);
        // DisableType limits only what is passed on: the overlay's own click and up fire once in
        // each case.
        EXPECT_EQ(ownClicks, 1);
        EXPECT_EQ(ownUps, 1);
        EXPECT_EQ(std::tuple(atBelow.down, atBelow.up, atBelow.click), c.below);
        EXPECT_EQ(std::tuple(atTarget.down, atTarget.up, atTarget.click), c.target);
    }
}

TEST_F(PasserFixture, RefusedDropHandsTheReceiverAnEmptyRelease)
{
    // Still within the overlay, which reaches to x 690 and y 1110, and over the control beneath.
    const Vector2 end{640, 1000};
    struct Case
    {
        const char* name;
        std::optional<bool> check;  // none: no end-drag check
        bool emptyRelease;
    };
    const Case cases[] = {
        {"no check", std::nullopt, false},
        {"drop allowed", true, false},
        {"drop refused", false, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        atBelow.endDragData.clear();
        std::vector<Vector2> checked;
        // Drops the callback of the previous case, which refers to that case's own list of checked
        // positions.
        passer.OnEndDragFunc = nullptr;
        if (c.check)
        {
            passer.OnEndDragFunc = [&checked, answer = *c.check](PointerEventData& d) {
                checked.push_back(d.Position);
                return answer;
            };
        }
        // Only the stored releases are cleared between cases. The counters keep growing, so they
        // are compared with their values before the drag.
        const int begun = atBelow.beginDrag, dragged = atBelow.drag;
        pointer.Drag(Centre, end, 4);
        EXPECT_EQ(atBelow.beginDrag, begun + 1);
        EXPECT_GT(atBelow.drag, dragged);
        ASSERT_EQ(atBelow.endDragData.size(), 1u);
        const PointerEventData& release = atBelow.endDragData[0];
        if (c.emptyRelease)
        {
            // A refused drop still ends the receiver's drag, but with zero positions and no
            // dragged object, so the receiver cannot take it for a drop at the real spot.
            EXPECT_EQ(release.Position, Vector2{});
            EXPECT_EQ(release.PressPosition, Vector2{});
            EXPECT_EQ(release.PointerDrag.Get(), nullptr);
        }
        else
        {
            EXPECT_EQ(release.Position, end);
            EXPECT_EQ(release.PressPosition, Centre);
        }
        if (c.check)
        {
            EXPECT_EQ(checked, std::vector<Vector2>{end});  // the check sees the real release
        }
        // The drag's receiver is let go after every release, refused or not.
        EXPECT_EQ(passer.DragGo(), nullptr);
    }
}

struct TouchPassFixture : UiFixture
{
    // Both buttons have the same place and size, so only the order of creation makes one the
    // upper.
    GameObject* lower = &Node("lower", Centre, {400, 400});
    GameObject* upper = &Node("upper", Centre, {400, 400});
    int lowerClicks = 0, upperClicks = 0;

    TouchPassFixture()
    {
        lower->AddComponent<Button>().OnClick().AddListener([this] { ++lowerClicks; });
        upper->AddComponent<Button>().OnClick().AddListener([this] { ++upperClicks; });
    }
    UITouchPass& Overlay(bool passAll)
    {
        // Made after the buttons and larger than both, so it lies on top and takes the tap first.
        auto& pass = Node("pass", Centre, {800, 800}).AddComponent<UITouchPass>();
        pass.PassAll = passAll;
        return pass;
    }
};

TEST_F(TouchPassFixture, ClickGoesToTheUpperButtonOrWithPassAllToBoth)
{
    for (auto [passAll, wantLower, wantUpper] : {std::tuple{false, 0, 1}, std::tuple{true, 1, 1}})
    {
        SCOPED_TRACE(passAll);
        lowerClicks = upperClicks = 0;
        UITouchPass& pass = Overlay(passAll);
        EXPECT_EQ(pointer.Tap(Centre), &pass.GetGameObject());
        EXPECT_EQ(lowerClicks, wantLower);
        EXPECT_EQ(upperClicks, wantUpper);
        GameObject::Destroy(&pass.GetGameObject());
        // Destroy takes effect with the frame; without it the old overlay could still be there for
        // the next case.
        Frame();
    }
}

TEST_F(TouchPassFixture, BlockingImageWithoutHandlerStopsTheEvent)
{
    GameObject::Destroy(upper);
    Frame();
    // Made after the lower button and before the overlay, so it sits between them. The upper
    // button is gone, which leaves this image as the only thing that can stop the click.
    Node("blocker", Centre, {400, 400});
    Overlay(false);
    pointer.Tap(Centre);
    EXPECT_EQ(lowerClicks, 0);
}

TEST_F(TouchPassFixture, ADragStaysWithTheObjectThatTookItsStart)
{
    Received atLower;
    atLower.Watch(*lower);
    GameObject::Destroy(upper);
    Frame();
    UITouchPass& pass = Overlay(false);
    pointer.Down(Centre);
    // The receiver is fixed on the press, before any movement has started a drag.
    EXPECT_EQ(pass.DragReceiver(), lower);
    pointer.Move({540, 1000});
    pointer.Move({900, 1300});  // off the lower object: the drag still goes to it
    pointer.Up({900, 1300});
    EXPECT_EQ(atLower.beginDrag, 1);
    // Both moves count as drags: the first also begins the drag, and the second arrives although
    // its point is outside the lower object, which ends at x 740 and y 1160.
    EXPECT_EQ(atLower.drag, 2);
    EXPECT_EQ(atLower.endDrag, 1);
    EXPECT_EQ(pass.DragReceiver(), nullptr);
}

}  // namespace
