/*
 * Sends taps, drags and raycasts into small UI scenes and checks which object receives them and in
 * what order. The parameterised suite changes one thing about two overlapping buttons, taps once,
 * and compares the object hit with the clicks each button counted. Other tests attach probes that
 * write to one shared journal, or poll Input from inside a pointer's frame callback. The last one
 * sweeps a grid of points and compares RaycastAll with each image's own containment test.
 */
#include "UiFixture.h"

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/RectMask2D.h"

#include <functional>
#include <map>
#include <set>
#include <vector>

using namespace UiTest;

namespace
{

// Journals every pointer event it receives as "<object>:<event>".
class EventProbe : public Behaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IDropHandler
{
    OSTRAND_COMPONENT(EventProbe)
public:
    // The journal belongs to the caller. Probes given the same one write into a single sequence,
    // which is how a test sees the order of events across objects.
    explicit EventProbe(std::vector<std::string>* journal) : m_Journal(journal) {}
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnInitializePotentialDrag(PointerEventData&) override { Note("potential"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    // Successive drag events of one object collapse into a single entry, so the journal doesn't
    // depend on how many moves a drag is cut into. Only the last entry is compared: once another
    // event such as "b:enter" comes between, the next drag is noted again.
    void OnDrag(PointerEventData&) override
    {
        if (m_Journal->empty() || m_Journal->back() != Name() + ":drag")
            Note("drag");
    }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
    void OnDrop(PointerEventData&) override { Note("drop"); }

private:
    std::string Name() const { return GetGameObject().Name(); }
    void Note(const char* what) { m_Journal->push_back(Name() + ":" + what); }
    std::vector<std::string>* m_Journal;
};

// Two buttons of the same size at the same place, so a tap at {540, 960} lies on both and only the
// raycast rules decide between them. `upper` is created second, which makes it the later sibling
// and the one on top until a case changes that.
struct Stack : UiFixture
{
    GameObject& lower = Node("lower", {540, 960}, {200, 200});
    GameObject& upper = Node("upper", {540, 960}, {200, 200});
    int lowerClicks = 0, upperClicks = 0;
    Stack()
    {
        lower.AddComponent<Button>().OnClick().AddListener([this] { ++lowerClicks; });
        upper.AddComponent<Button>().OnClick().AddListener([this] { ++upperClicks; });
    }
};

// One row of the table. The hit and the clicks are checked separately because an object can take
// the tap without a click following: a button that is not interactable is still hit, and the
// button under it gets nothing.
struct StackCase
{
    const char* name;
    std::function<void(Stack&)> change;
    const char* hit;  // the object the tap reaches, "" for none
    int lowerClicks;
    int upperClicks;
};

// Each case runs on a newly built pair of buttons, so a change made by one case can't reach the
// next.
class RaycastOrder : public Stack, public ::testing::WithParamInterface<StackCase>
{
};

}  // namespace

TEST_P(RaycastOrder, TapReachesTheTopmostEligibleGraphic)
{
    const StackCase& c = GetParam();
    c.change(*this);
    GameObject* hit = pointer.Tap(Vector2{540, 960});
    // Tap gives null when nothing is hit. Mapping that to an empty string lets both outcomes be
    // compared with `hit` by value.
    EXPECT_EQ(hit ? hit->Name() : std::string{}, c.hit);
    EXPECT_EQ(lowerClicks, c.lowerClicks);
    EXPECT_EQ(upperClicks, c.upperClicks);
}

// The last lambda turns each case's name into part of the test's name, so names must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, RaycastOrder,
    ::testing::Values(
        StackCase{"LaterSiblingIsOnTop", [](Stack&) {}, "upper", 0, 1},
        StackCase{"SiblingOrderChanged", [](Stack& s) { s.upper.GetTransform().SetAsFirstSibling(); },
                  "lower", 1, 0},
        StackCase{"InactiveIsSkipped", [](Stack& s) { s.upper.SetActive(false); }, "lower", 1, 0},
        StackCase{"DisabledGraphicIsSkipped",
                  [](Stack& s) { s.upper.GetComponent<Image>()->SetEnabled(false); }, "lower", 1, 0},
        StackCase{"NotARaycastTarget",
                  [](Stack& s) { s.upper.GetComponent<Image>()->SetRaycastTarget(false); }, "lower", 1, 0},
        StackCase{"TransparentStillBlocks", [](Stack& s) { s.upper.GetComponent<Image>()->SetAlpha(0); },
                  "upper", 0, 1},
        StackCase{"GroupNotBlockingLetsThrough",
                  [](Stack& s) { s.upper.AddComponent<CanvasGroup>().SetBlocksRaycasts(false); }, "lower", 1,
                  0},
        StackCase{"NotInteractableSwallows",
                  [](Stack& s) { s.upper.GetComponent<Button>()->SetInteractable(false); }, "upper", 0, 0},
        StackCase{"GroupNotInteractableSwallows",
                  [](Stack& s) { s.upper.AddComponent<CanvasGroup>().SetInteractable(false); }, "upper", 0,
                  0},
        StackCase{"HigherSortingOrderWins",
                  [](Stack& s)
                  {
                      // `lower` is still the earlier sibling here, so it wins by its canvas's
                      // sorting order alone.
                      Canvas& c = s.lower.AddComponent<Canvas>();
                      c.SetOverrideSorting(true);
                      c.SetSortingOrder(10);
                  },
                  "lower", 1, 0},
        StackCase{"OwnRaycasterDisabledMakesSubtreeUntouchable",
                  [](Stack& s)
                  {
                      // By sorting order `upper` would come out on top. With its own raycaster
                      // disabled the tap passes through to `lower`, so the raycaster of the canvas
                      // above doesn't pick `upper` up instead.
                      Canvas& c = s.upper.AddComponent<Canvas>();
                      c.SetOverrideSorting(true);
                      c.SetSortingOrder(10);
                      s.upper.AddComponent<GraphicRaycaster>().SetEnabled(false);
                  },
                  "lower", 1, 0},
        StackCase{"BlockingOverlaySwallows",
                  [](Stack& s) {
                      // The overlay is added last and covers the point, but has no Button, so it
                      // takes the hit and neither counter moves.
                      s.Node("overlay", {540, 960}, {1080, 1920});
                  },
                  "overlay", 0, 0},
        StackCase{"MaskClipsOutside",
                  [](Stack& s)
                  {
                      // The mask is 100 high and placed at y 1500, far from the tap at y 960, so
                      // `upper` can't be hit there once it is the mask's child.
                      GameObject& mask = s.Node("mask", {540, 1500}, {100, 100}, nullptr, false);
                      mask.AddComponent<RectMask2D>();
                      s.upper.GetTransform().SetParent(&mask.GetTransform());
                  },
                  "lower", 1, 0},
        StackCase{"ZeroScaleIsNotHit",
                  [](Stack& s) {
                      s.upper.GetTransform().SetLocalScale({0, 0, 0});
                  },
                  "lower", 1, 0}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(UiFixture, RaycastAllListsEveryHitTopFirstAndHandlersBubbleUp)
{
    GameObject& button = Node("button", {300, 300}, {200, 100});
    int clicks = 0;
    button.AddComponent<Button>().OnClick().AddListener([&] { ++clicks; });
    // The label is a child of the button and has no click handler of its own. It is the first
    // thing hit, and the click has to climb to its parent to be counted.
    GameObject& label = Node("label", {300, 300}, {50, 50}, &button.GetTransform());
    auto hits = events.RaycastAll(Vector2{300, 300});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].Object(), &label);
    EXPECT_EQ(hits[1].Object(), &button);
    EXPECT_EQ(ExecuteEvents::GetEventHandler<IPointerClickHandler>(&label), &button);
    pointer.Tap(label);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(events.RaycastAll(Vector2{900, 900}).empty());
}

TEST_F(UiFixture, TapAndDragDeliverTheEventSequence)
{
    std::vector<std::string> journal;
    GameObject& a = Node("a", {200, 200}, {100, 100});
    GameObject& b = Node("b", {800, 200}, {100, 100});
    a.AddComponent<EventProbe>(&journal);
    b.AddComponent<EventProbe>(&journal);

    pointer.Tap(a);
    // "potential" is sent on the press itself, before it is known whether a drag will follow.
    // "exit" closes the sequence because the pointer leaves the object once the tap is over.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:enter", "a:down", "a:potential", "a:up", "a:click", "a:exit"}));

    // A press that moves off and is released elsewhere is a drag: no click, a drop on the target.
    journal.clear();
    pointer.Drag(a, b, 3);
    // Drag events keep going to `a`, where the press began, even while the pointer is over `b`. On
    // release the order is up, drop, end, so the target hears of the drop before the source hears
    // that its drag ended.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:enter", "a:down", "a:potential", "a:exit", "a:begin", "a:drag",
                                                 "b:enter", "a:drag", "a:up", "b:drop", "a:end", "b:exit"}));

    // Movement under the drag threshold stays a click.
    journal.clear();
    pointer.Drag(Vector2{200, 200}, Vector2{205, 205}, 1);
    EXPECT_EQ(journal.back(), "a:exit");
    // Looked up anywhere in the journal, since the click comes before the closing exit.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "a:click"), journal.end());
}

TEST_F(UiFixture, TestPointerFeedsFramePolledInput)
{
    GameObject& a = Node("a", {200, 200}, {100, 100});
    int heldFrames = 0, beganFrames = 0;
    // Input is sampled before Frame runs, because Frame moves the polled state on: what began in
    // this frame no longer counts as begun after it.
    TestPointer finger(events, [&](double dt) {
        heldFrames += Input::TouchCount();
        beganFrames += Input::AnyTouchBegan();
        Frame(dt);
    });
    finger.Hold(a, 0.1);
    EXPECT_EQ(heldFrames, 6);  // 0.1 s at 60 frames per second, the finger down in each
    EXPECT_EQ(beganFrames, 1);
    EXPECT_EQ(Input::TouchCount(), 1);  // the release is seen during the next frame
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);

    Input::PressKey(KeyCode::K);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::K));
    // The "down" state lasts until the next frame, while the held state stays until the key is
    // released.
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::K));
    EXPECT_TRUE(Input::GetKey(KeyCode::K));
    Input::ReleaseKey(KeyCode::K);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::K));
    Input::PressKey(KeyCode::Return);
    EXPECT_TRUE(Input::GetButtonDown("Submit"));
}

// Hits under rotated and scaled parents, with plain nodes and non-target graphics between them,
// match each graphic's own containment test on its full world matrix.
TEST_F(UiFixture, NestedTransformsHitWhereEachGraphicLies)
{
    GameObject& rotor = Node("rotor", {540, 960}, {300, 300}, nullptr, false);
    rotor.GetTransform().SetLocalEulerAngles({0, 0, 30});
    rotor.GetTransform().SetLocalScale({1.5f, 1.5f, 1});
    GameObject& arm = Node("arm", {640, 960}, {200, 60}, &rotor.GetTransform());
    // The arm can't be hit itself, but its child `tip` still can, and its rotation still counts
    // towards where `tip` lies.
    arm.GetComponent<Image>()->SetRaycastTarget(false);
    arm.GetTransform().SetLocalEulerAngles({0, 0, -75});
    GameObject& tip = Node("tip", {700, 1000}, {80, 80}, &arm.GetTransform());
    tip.GetTransform().SetLocalScale({0.5f, 2, 1});
    GameObject& gap = Node("gap", {450, 900}, {10, 10}, &rotor.GetTransform(), false);
    gap.GetTransform().SetLocalScale({2, 0.75f, 1});
    GameObject& leaf = Node("leaf", {420, 880}, {120, 90}, &gap.GetTransform());
    GameObject& wide = Node("wide", {540, 960}, {500, 120}, &rotor.GetTransform());
    // `rotor` and `gap` are left out because the loop below reads the Image of each entry. `arm`
    // is in, so that its switched-off target flag is tested too.
    const GameObject* graphics[] = {&arm, &tip, &leaf, &wide};

    std::map<std::string, int> hitsOf;
    // Both axes span 680 in steps of 17, which gives 41 values each with both ends included, or
    // 1681 points.
    for (float x = 200; x <= 880; x += 17)
        for (float y = 620; y <= 1300; y += 17)
        {
            // Sets of names compare which graphics are hit, not their order, and rely on each name
            // being unique.
            std::set<std::string> expected, found;
            for (const GameObject* go : graphics)
            {
                const Image* image = go->GetComponent<Image>();
                if (image->RaycastTarget() && image->ContainsScreenPoint({x, y}, nullptr))
                    expected.insert(go->Name());
            }
            for (const RaycastResult& r : events.RaycastAll(Vector2{x, y}))
                found.insert(r.Object()->Name());
            // An assertion, so the sweep stops at the first point that differs and doesn't report
            // each one after it.
            ASSERT_EQ(found, expected) << "at " << x << ", " << y;
            for (const std::string& name : found)
                ++hitsOf[name];
        }
    // Without these counts the sweep would also pass if no point hit anything, as two empty sets
    // are equal.
    EXPECT_GT(hitsOf["tip"], 0);
    EXPECT_GT(hitsOf["leaf"], 0);
    EXPECT_GT(hitsOf["wide"], 0);
    EXPECT_EQ(hitsOf.count("arm"), 0u);
}
