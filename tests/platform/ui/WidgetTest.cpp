/*
 * Exercises the signal class and the stock widgets through the calls and taps a game would make,
 * nearly always on the fixture's 1080 x 1920 canvas. Where a widget reports changes, the test
 * collects the reports in a list and compares the whole list, so a missing, extra or reordered
 * report fails. Silent setters are checked by that list staying as it was. The expected numbers
 * follow from node sizes and positions, so moving or resizing a node means working them out again.
 */
#include "UiFixture.h"

#include "platform/Signal.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

#include <vector>

using namespace UiTest;

TEST(Signal, ListenersChangedDuringInvokeTakeEffectSafely)
{
    Signal<int> signal;
    std::vector<std::string> calls;
    int second = 0;
    // `second` is captured by reference because its id is known only after this listener exists.
    // Invoke(1) then shows two rules at once: a listener removed during the pass is skipped, and
    // one added during it waits for a later Invoke.
    signal.AddListener([&](int v) {
        calls.push_back("first " + std::to_string(v));
        signal.RemoveListener(second);
        signal.AddListener([&](int w) { calls.push_back("late " + std::to_string(w)); });
    });
    second = signal.AddListener([&](int) { calls.push_back("second"); });
    signal.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1"}));
    Signal<int> copy = signal;  // a copied widget starts without listeners
    EXPECT_EQ(copy.ListenerCount(), 0u);
    // Replaces the two listeners left by now, the first and the late one, so Invoke(2) reaches
    // just this one.
    signal.SetListener([&](int v) { calls.push_back("only " + std::to_string(v)); });
    signal.Invoke(2);
    EXPECT_EQ(calls.back(), "only 2");
    EXPECT_EQ(signal.ListenerCount(), 1u);
}

TEST_F(UiFixture, TogglesInAGroupKeepOneOn)
{
    ToggleGroup& group = canvasObject->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i)
    {
        GameObject& node = Node("tab" + std::to_string(i), {200.0f + 300 * i, 300}, {200, 100});
        Toggle& t = node.AddComponent<Toggle>();
        // Set before the group and the listener are attached, so the starting state leaves
        // `changes` empty.
        t.SetIsOnWithoutNotify(i == 0);
        t.SetGroup(&group);
        t.OnValueChanged().AddListener([&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(&t);
    }
    pointer.Tap(toggles[2]->GetGameObject());
    // The toggle that loses its place reports before the one that was tapped.
    EXPECT_EQ(changes, (std::vector<std::string>{"0-", "2+"}));
    pointer.Tap(toggles[2]->GetGameObject());  // the last one on cannot be switched off
    EXPECT_TRUE(toggles[2]->IsOn());
    group.SetAllowSwitchOff(true);
    pointer.Tap(toggles[2]->GetGameObject());
    EXPECT_FALSE(group.AnyTogglesOn());
}

TEST_F(UiFixture, SliderFollowsThePointerAlongItsTrack)
{
    GameObject& node = Node("slider", {540, 500}, {400, 40});
    Slider& slider = node.AddComponent<Slider>();
    GameObject& fill = Node("fill", {540, 500}, {0, 0}, &node.GetTransform(), false);
    slider.SetFillRect(fill.GetRectTransform());
    slider.SetMaxValue(10);
    slider.SetWholeNumbers(true);
    std::vector<float> values;
    slider.OnValueChanged().AddListener([&](float v) { values.push_back(v); });

    pointer.Drag(Vector2{340 + 100, 500}, Vector2{340 + 300, 500}, 2);  // from 25 % to 75 % of the track
    // The track runs from x 340 to 740. The drag passes 25 %, 50 % and 75 % of it, which is 2.5, 5
    // and 7.5 out of 10, and whole numbers round the halves up to 3 and 8.
    EXPECT_EQ(values, (std::vector<float>{3, 5, 8}));
    EXPECT_FLOAT_EQ(fill.GetRectTransform()->AnchorMax().x, 0.8f);

    slider.SetValueWithoutNotify(42);  // clamped, silent
    EXPECT_EQ(slider.Value(), 10);
    EXPECT_EQ(values.size(), 3u);
    slider.SetInteractable(false);
    // The left end of the track would mean 0, so a value still at 10 shows that the tap was
    // ignored.
    pointer.Tap(Vector2{340, 500});
    EXPECT_EQ(slider.Value(), 10);
}

TEST_F(UiFixture, InputFieldTypesOnlyWhenFocusedAndKeepsItsLimit)
{
    GameObject& node = Node("input", {540, 800}, {400, 60});
    InputField& field = node.AddComponent<InputField>();
    Text& label = Node("label", {540, 800}, {400, 60}, &node.GetTransform(), false).AddComponent<Text>();
    field.SetTextComponent(&label);
    // The limit counts characters, not bytes: "名字ab" takes 8 bytes in UTF-8 yet just fills the 4
    // places, and the "c" typed after it is dropped.
    field.SetCharacterLimit(4);
    std::vector<std::string> changes, ends;
    field.OnValueChanged().AddListener([&](const std::string& t) { changes.push_back(t); });
    field.OnEndEdit().AddListener([&](const std::string& t) { ends.push_back(t); });

    field.Type("ab");
    EXPECT_EQ(field.GetText(), "");
    pointer.Tap(node);
    EXPECT_TRUE(field.IsFocused());
    field.Type("名字ab");
    EXPECT_EQ(field.GetText(), "名字ab");
    field.Type("c");
    EXPECT_EQ(field.GetText(), "名字ab");
    field.Backspace();
    field.Backspace();
    field.Backspace();
    EXPECT_EQ(label.GetText(), "名");
    pointer.Tap(Vector2{100, 100});  // tapping elsewhere ends the edit
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"名"}));
    field.SetTextWithoutNotify("quiet");
    EXPECT_EQ(field.GetText(), "quie");
    // Text typed in one call is reported once, and so is each backspace. The unfocused "ab", the
    // refused "c" and the silent set leave no entry.
    EXPECT_EQ(changes, (std::vector<std::string>{"名字ab", "名字a", "名字", "名"}));
}

TEST_F(UiFixture, DropdownListIsTappable)
{
    GameObject& node = Node("dropdown", {540, 1200}, {300, 60});
    Dropdown& dropdown = node.AddComponent<Dropdown>();
    Text& caption = Node("caption", {540, 1200}, {300, 60}, &node.GetTransform(), false).AddComponent<Text>();
    dropdown.SetCaptionText(&caption);
    dropdown.AddOptions({"English", "中文", "한국어"});
    EXPECT_EQ(caption.GetText(), "English");
    std::vector<int> values;
    dropdown.OnValueChanged().AddListener([&](int v) { values.push_back(v); });

    pointer.Tap(node);
    ASSERT_TRUE(dropdown.IsExpanded());
    // Items are named by a zero-based index and their caption, so the third option is item 2,
    // which is also the value reported.
    Transform* item = dropdown.ListObject()->GetTransform().Find("Item 2: 한국어");
    ASSERT_NE(item, nullptr);
    pointer.Tap(item->GetGameObject());
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(values, (std::vector<int>{2}));
    EXPECT_EQ(caption.GetText(), "한국어");

    // A tap beside the open list closes it without a choice; the same value raises nothing.
    pointer.Tap(node);
    Frame();
    pointer.Tap(Vector2{100, 100});
    EXPECT_FALSE(dropdown.IsExpanded());
    dropdown.SetValue(2);
    EXPECT_EQ(values.size(), 1u);
}

TEST_F(UiFixture, ScrollRectDragsContentWithinTheViewport)
{
    GameObject& view = Node("view", {540, 960}, {400, 400});
    view.AddComponent<RectMask2D>();
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    scroll.SetHorizontal(false);
    scroll.SetMovement(ScrollRect::MovementType::Clamped);
    GameObject& content = Node("content", {0, 0}, {400, 1000}, &view.GetTransform(), false);
    RectTransform& rect = *content.GetRectTransform();
    rect.SetAnchorMin({0, 1});
    rect.SetAnchorMax({1, 1});
    // With anchors and pivot at the top edge, the anchored y is the distance scrolled: 0 at the
    // top and 1000 - 400 = 600 at the bottom.
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, 1000});
    rect.SetAnchoredPosition({0, 0});
    scroll.SetContent(&rect);
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1);  // at the top

    pointer.Drag(Vector2{540, 900}, Vector2{540, 1200}, 3);
    EXPECT_NEAR(rect.AnchoredPosition().y, 300, 1e-3);
    // The normalized position runs the other way: 1 - 300 / 600 = 0.5.
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0.5f, 1e-5);
    pointer.Drag(Vector2{540, 800}, Vector2{540, 1150}, 3);  // clamped at the bottom end
    // 300 + 350 would be 650, beyond the 600 there is to scroll.
    EXPECT_NEAR(rect.AnchoredPosition().y, 600, 1e-3);
    scroll.SetVerticalNormalizedPosition(1);
    EXPECT_NEAR(rect.AnchoredPosition().y, 0, 1e-3);
    scroll.SetNormalizedPosition({0, 0.25f});
    // (1 - 0.25) * 600 = 450.
    EXPECT_NEAR(rect.AnchoredPosition().y, 450, 1e-3);
    // A wheel turn down moves the content up by the sensitivity.
    scroll.SetScrollSensitivity(10);
    events.Scroll(-1, Vector2{540, 960}, {0, -3});
    // Three notches of 10 on top of 450.
    EXPECT_NEAR(rect.AnchoredPosition().y, 480, 1e-3);
}

TEST_F(UiFixture, ScalerSizesTheRootCanvasToTheScreen)
{
    CanvasScaler& scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler.Mode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.ReferenceResolution = {720, 1280};
    scaler.MatchWidthOrHeight = 1;
    Canvas::FitAllToScreen();
    // 1080 / 720 and 1920 / 1280 both give 1.5, so the result is the same whichever side the match
    // setting favours.
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.5f);
    EXPECT_EQ(canvasObject->GetRectTransform()->Size(), (Vector2{720, 1280}));
    // A node at the canvas's top-right corner sits at the screen's corner.
    GameObject& corner = GameObject::CreateUI("corner", &canvasObject->GetTransform());
    corner.GetRectTransform()->SetAnchorMin({1, 1});
    corner.GetRectTransform()->SetAnchorMax({1, 1});
    corner.GetRectTransform()->SetSizeDelta({0, 0});
    EXPECT_EQ(*TestPointer::ScreenCenter(corner), (Vector2{1080, 1920}));
}
