// The game's button on a built layout, pressed through the raycaster: clicks from the per-frame
// step, long press, merged double clicks, a second finger, and the sounds it sends.
#include "WindowFixture.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/events/ButtongSoundPlayEvent.h"
#include "core/widgets/UIButtonSuper.h"
#include "platform/EventBus.h"
#include "platform/ui/LayoutJson.h"

namespace Ostrand::UI::Testing
{

struct ButtonProbeComps
{
    Platform::RectTransform* mTransroot = nullptr;
    UIButtonSuper* mBtnProbe = nullptr;
    // Pairs both pointers with their names. SetUp takes the button from here after the window has
    // opened and stops the test if it is null.
    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransroot", mTransroot);
        v.Field("mBtnProbe", mBtnProbe);
    }
};

class ButtonProbe final : public Platform::UIWindowOf<ButtonProbeComps>
{
public:
    static constexpr int Layer = 10000;
    static constexpr bool FullScreen = false;
};

// Listeners write clicks, long presses and sounds into the fixture, so the tests judge the button
// by what it sends out rather than by its inner state alone.
class UIButtonSuperTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        Stack().Register<ButtonProbe>();
        ButtonProbe* probe = Open<ButtonProbe>();
        ASSERT_NE(probe, nullptr);
        button = probe->Comps.mBtnProbe;
        ASSERT_NE(button, nullptr);
        node = &button->GetGameObject();
        button->OnClick().AddListener([this] { ++clicks; });
        button->onPress.AddListener([this] { ++presses; });
        // Keeps the sounds in order with repeats, since tests compare both the sequence and the
        // count. The id is stored because the lambda holds this fixture and has to be taken off
        // the bus again.
        soundListener = Platform::EventBus::Current().AddListener<Game::ButtongSoundPlayEvent>(
            [this](Game::ButtongSoundPlayEvent& message) { sounds.push_back(message.SoundType); });
    }
    void TearDown() override
    {
        // Done before the base tear-down and before the fixture goes away, so that no later
        // message can reach a dead object.
        Platform::EventBus::Current().RemoveListener(soundListener);
        WindowTest::TearDown();
    }
    // The 60 frames come first, about 1 s, so that late clicks, merge intervals and the scale
    // animation of earlier input run out. Zeroing first would let a late click count towards the
    // next gesture.
    void Reset()
    {
        Frames(60);
        clicks = presses = 0;
        sounds.clear();
    }

    UIButtonSuper* button = nullptr;
    Platform::GameObject* node = nullptr;
    int clicks = 0;
    int presses = 0;
    std::vector<std::string> sounds;
    Platform::EventBus::ListenerId soundListener{};
};

TEST_F(UIButtonSuperTest, GesturesGiveClicksPressesAndTheClickSound)
{
    struct Case
    {
        const char* name;
        std::function<void(UIButtonSuper&)> settings;
        std::function<void()> gesture;
        int clicks;
        int presses;
        int clickSounds;
    };
    auto tap = [this] { Pointer().Tap(*node); };
    // Returns a gesture to be run later, so the duration and frame length are captured by value;
    // the arguments are gone by the time the loop calls it.
    auto hold = [this](double seconds, double frame) { return [this, seconds, frame] { Pointer().Hold(*node, seconds, frame); }; };
    auto longPress = [](bool once) { return [once](UIButtonSuper& b) { b.m_CanLongPress = true; b.m_ResponseOnceByPress = once; }; };
    auto plain = [](UIButtonSuper&) {};
    // Holding for 1.0 s in 0.125 s frames gives 8 frames. The first press comes on the third, at
    // 0.375 s, and the third to eighth make 6. Sounds follow the taps and not the clicks: two
    // merged taps give one click but two sounds, and a button with clicks turned off still sounds.
    const std::vector<Case> cases = {
        {"a tap clicks once", plain, tap, 1, 0, 1},
        {"two quick taps are two clicks by default",
         plain, [&] { tap(); Frames(3); tap(); }, 2, 0, 2},
        {"with double click two taps 0.05 s apart merge", [](UIButtonSuper& b) { b.m_CanDoubleClick = true; },
         [&] { tap(); Frames(3); tap(); }, 1, 0, 2},
        {"a click turned off only sounds", [](UIButtonSuper& b) { b.m_CanClick = false; }, tap, 0, 0, 1},
        // 0.125 s frames: the press passes 0.3 s on the third frame, then every frame passes 0.05 s.
        {"a held long press repeats and swallows its click", longPress(false), hold(1.0, 0.125), 0, 6, 1},
        {"once per hold fires once and swallows its click", longPress(true), hold(1.0, 0.125), 0, 1, 1},
        {"a short tap on a long-press button still clicks", longPress(true), tap, 1, 0, 1},
        {"a press that leaves the button stops repeating", longPress(false),
         [&] {
             // Three frames reach 0.375 s and give the one expected press. After the finger moves
             // off, four more frames add none, and the release outside gives neither a click nor a
             // sound.
             Pointer().Down(*Platform::TestPointer::ScreenCenter(*node));
             Frames(3, 0.125);
             Pointer().Move({1, 1});
             Frames(4, 0.125);
             Pointer().Up({1, 1});
         },
         0, 1, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // One button serves all cases, so its four switches go back to their defaults before the
        // case sets its own.
        button->m_CanClick = true;
        button->m_CanDoubleClick = false;
        button->m_CanLongPress = false;
        button->m_ResponseOnceByPress = false;
        c.settings(*button);
        Reset();
        c.gesture();
        // Waits about 0.5 s so that a merged click is delivered, and so that presses still
        // repeating after the release would be counted.
        Frames(30);
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(presses, c.presses);
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "CommonTouch"), c.clickSounds);
    }
}

TEST_F(UIButtonSuperTest, TheClickComesFromTheNextFrameAndMergedClicksAfterTheInterval)
{
    EXPECT_FALSE(button->WantsUpdates()) << "an idle button is off the per-frame list";
    Pointer().Tap(*node);
    EXPECT_EQ(clicks, 0) << "the tap itself invokes nothing";
    EXPECT_EQ(sounds, std::vector<std::string>{"CommonTouch"});
    // The waiting click is what puts the button on the per-frame list. If the button stayed off
    // it, the click would never be delivered.
    EXPECT_TRUE(button->WantsUpdates());
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->WantsUpdates());

    button->m_CanDoubleClick = true;
    Reset();
    Pointer().Tap(*node);
    Frames(3);
    Pointer().Tap(*node);
    Frames(2);
    EXPECT_EQ(clicks, 0) << "0.083 s after the first click";
    // The interval runs from the first tap. At this point the second is only 4 frames, 0.067 s,
    // old, so an interval restarted by it would not have ended yet.
    Frames(2);
    EXPECT_EQ(clicks, 1) << "0.117 s after the first click";
}

TEST_F(UIButtonSuperTest, ASecondFingerOnAHeldButtonChangesNothing)
{
    // Shares the event system and the frame step with the first pointer but has the id 1. The
    // button stays with the finger that pressed it first, id 0.
    Platform::TestPointer second(Events(), [this](double dt) { Frame(dt); }, 1);
    const Platform::Vector2 centre = *Platform::TestPointer::ScreenCenter(*node);
    Pointer().Down(centre);
    Frame();
    second.Tap(*node);
    Frames(5);
    EXPECT_TRUE(button->IsDown());
    EXPECT_EQ(button->FingerId(), 0);
    EXPECT_EQ(clicks, 0);
    // Lifting the first finger gives the only click. The second finger's complete tap in between
    // added nothing.
    Pointer().Up(centre);
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->IsDraging());
}

TEST_F(UIButtonSuperTest, ThePressShrinksTheButtonAndReleaseOrDisableRestoresIt)
{
    Platform::Transform& transform = button->GetTransform();
    const Platform::Vector2 centre = *Platform::TestPointer::ScreenCenter(*node);
    Pointer().Down(centre);
    Seconds(0.3);
    // Compared with a tolerance because an animation produces the value. The check after switching
    // the node off is exact, since there the scale is set at once.
    EXPECT_NEAR(transform.LocalScale().x, 0.9f, 1e-4f);
    Pointer().Up(centre);
    Seconds(0.6);
    EXPECT_NEAR(transform.LocalScale().x, 1.0f, 1e-4f);

    // Closed mid-press: the hold ends and the button is whole again when it shows next.
    Pointer().Down(centre);
    // Three frames are 0.05 s, so the node is switched off while the shrinking is still under way.
    // No frame runs before the checks, so the state has to be cleared by the switching off itself.
    Frames(3);
    node->SetActive(false);
    EXPECT_FALSE(button->IsDown());
    EXPECT_FALSE(button->IsDraging());
    EXPECT_EQ(transform.LocalScale().x, 1.0f);
    // Lifts the finger while the button is hidden, which leaves the pointer free for the tap
    // below.
    Pointer().Up(centre);
    node->SetActive(true);
    Reset();
    Pointer().Tap(*node);
    Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIButtonSuperTest, AButtonMadeUninteractableWhileHeldTakesLaterPresses)
{
    const Platform::Vector2 centre = *Platform::TestPointer::ScreenCenter(*node);
    Pointer().Down(centre);
    // The release now reaches a button that takes no input. The hold must end all the same, or the
    // button would go on waiting for this finger and ignore the next tap.
    button->SetInteractable(false);
    Pointer().Up(centre);
    button->SetInteractable(true);
    Frame();
    EXPECT_FALSE(button->IsDraging());
    Reset();
    Pointer().Tap(*node);
    Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIButtonSuperTest, ALayoutFileSetsTheButtonsSettings)
{
    // Has to run before the layout is read, so that the type name in the text is known.
    UIButtonSuper::RegisterLayoutKind();
    std::string error;
    Platform::GameObject* root = Platform::LayoutJson::Instantiate(
        R"({"name": "Cell", "components": [{"type": "Image"}, {"type": "UIButtonSuper", "canLongPress": true,
            "responseOnceByPress": true, "longPressDurationTime": 0.5,
            "sounds": [{"buttonSoundType": "Down", "uiSoundType": "CommonClick"}]}]})",
        &m_Canvas->GetTransform(), &error);
    ASSERT_NE(root, nullptr) << error;
    auto* loaded = root->GetComponent<UIButtonSuper>();
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->m_CanLongPress);
    EXPECT_TRUE(loaded->m_ResponseOnceByPress);
    EXPECT_FLOAT_EQ(loaded->m_LongPressDurationTime, 0.5f);
    ASSERT_EQ(loaded->m_ButtonUISounds.size(), 1u);
    EXPECT_EQ(loaded->m_ButtonUISounds[0].Type, ButtonSoundType::Down);
    // The layout names no target graphic; the button finds one for itself, with an Image on the
    // same node.
    EXPECT_NE(loaded->TargetGraphic(), nullptr);
    Platform::GameObject::DestroyImmediate(root);

    EXPECT_EQ(Platform::LayoutJson::Instantiate(
                  R"({"name": "Bad", "components": [{"type": "UIButtonSuper", "sounds": [{"buttonSoundType": "Hover"}]}]})",
                  &m_Canvas->GetTransform(), &error),
              nullptr);
    // One unknown sound type rejects the whole layout: the result is null and the message names
    // the property at fault.
    EXPECT_NE(error.find("buttonSoundType"), std::string::npos) << error;
}

}  // namespace Ostrand::UI::Testing
