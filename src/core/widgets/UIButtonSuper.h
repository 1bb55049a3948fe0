#pragma once

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "platform/Signal.h"
#include "platform/ui/BindTraits.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Ostrand::Platform
{
class Tween;
}

namespace Ostrand::UI
{

enum class ButtonSoundType
{
    Down = 0,
    Up = 1,
    Click = 2,
    Enter = 3,
    Exit = 4,
};

// Which sound (a SoundType member name) a button plays on one of its pointer events. (The event
// field cannot share its type's name in C++.)
struct ButtonSoundCell
{
    ButtonSoundType Type = ButtonSoundType::Click;
    std::string UISoundType = "CommonTouch";
};

// The game's own button: a press animation, an optional long press that repeats while held, clicks
// delivered by the per-frame step (so several quick clicks can merge into one), and sounds sent as
// ButtongSoundPlayEvent. Only a button with something pending (held, or clicks waiting) is on the
// scene's per-frame list; an idle one costs nothing per frame.
class UIButtonSuper : public Platform::Button
{
    OSTRAND_COMPONENT(UIButtonSuper)
public:
    static constexpr int NoFinger = INT_MIN;

    UIButtonSuper() = default;
    // A copy (a template instantiated) starts idle with the same settings.
    UIButtonSuper(const UIButtonSuper& other);

    std::vector<ButtonSoundCell> m_ButtonUISounds{ButtonSoundCell{}};
    bool m_CanClick = true;
    bool m_ClickAnim = true;
    bool m_CanDoubleClick = false;
    float m_DoubleClickIntervalTime = 0.1f;
    bool m_CanLongPress = false;
    bool m_ResponseOnceByPress = false;
    float m_LongPressDurationTime = 0.3f;
    float m_LongPressIntervalTime = 0.05f;

    // No path raises it: double click only delays and merges clicks.
    Platform::Signal<> onDoubleClick;
    Platform::Signal<> onPress;
    Platform::Signal<> onUp;

    bool IsDraging() const { return fingerId != NoFinger; }
    int FingerId() const { return fingerId; }
    bool IsDown() const { return isDown; }
    bool IsPress() const { return isPress; }
    float PressTime() const { return pressTime; }
    bool IsDownExit() const { return isDownExit; }

    void OnPointerDown(Platform::PointerEventData& eventData) override;
    void OnPointerUp(Platform::PointerEventData& eventData) override;
    void OnPointerEnter(Platform::PointerEventData& eventData) override;
    void OnPointerExit(Platform::PointerEventData& eventData) override;
    void OnPointerClick(Platform::PointerEventData& eventData) override;
    void OnSubmit(Platform::BaseEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    // Makes "UIButtonSuper" known to the layout reader, with its settings as properties
    // ("canClick", "clickAnim", "canDoubleClick", "doubleClickIntervalTime", "canLongPress",
    // "responseOnceByPress", "longPressDurationTime", "longPressIntervalTime", and "sounds": a list
    // of {"buttonSoundType": name, "uiSoundType": name}). Idempotent.
    static void RegisterLayoutKind();

private:
    void PlaySound(ButtonSoundType type) const;
    void DownAnim();
    void UpAnim();
    void KillClickTween();
    bool Pending() const { return (isDown && !isDownExit) || clickTimes > 0; }
    // Joins or leaves the per-frame list as the pending state says.
    void SyncUpdates();

    bool isDown = false;
    bool isPress = false;
    bool isDownExit = false;
    float downTimer = 0;
    float pressTime = 0;
    int fingerId = NoFinger;
    float clickIntervalTime = 0;
    int clickTimes = 0;
    std::shared_ptr<Platform::Tween> clickTween;
    // A long press fired during the hold that owns the coming click: the release clears isPress
    // before the click arrives, so the swallow needs its own mark.
    bool pressFiredThisHold = false;
    // The pointer whose press was taken; a click from any other pointer is not this button's.
    int clickFinger = NoFinger;
};

}  // namespace Ostrand::UI

namespace Ostrand::Platform
{

// A `Btn` field binds (and a built layout carries) the game's button over a picture.
template <>
struct BindTraits<UI::UIButtonSuper>
{
    static std::string Name() { return "UIButtonSuper"; }
    static void Build(GameObject& node)
    {
        Image& image = node.GetOrAddComponent<Image>();
        node.AddComponent<UI::UIButtonSuper>().SetTargetGraphic(&image);
    }
    static UI::UIButtonSuper* Find(GameObject& node) { return node.GetComponent<UI::UIButtonSuper>(); }
};

}  // namespace Ostrand::Platform
