/*
 * Runs a button with clicks, long presses, sounds and a scale animation. The pointer handlers
 * track which finger holds the button, whether it has slid off, and how many clicks wait. Update
 * turns that state into long presses and clicks, so a click takes effect on a frame after its
 * event, while a release is reported at once. Changes of this state are followed by SyncUpdates,
 * which asks for frames only while there is work; new state that relies on Update needs the same
 * call.
 */
#include "core/widgets/UIButtonSuper.h"

#include "core/events/ButtongSoundPlayEvent.h"
#include "platform/EventBus.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/EventData.h"
#include "platform/ui/LayoutJson.h"
#include "platform/ui/LayoutParts.h"

#include <array>
#include <optional>
#include <string_view>

namespace Ostrand::UI
{

using namespace Platform;

namespace
{

// The index of a name is cast to ButtonSoundType, so the order here must follow the enum's values:
// "Click" becomes 2.
constexpr std::array<std::string_view, 5> SoundTypeNames{"Down", "Up", "Click", "Enter", "Exit"};

std::optional<ButtonSoundType> ParseButtonSoundType(std::string_view name)
{
    for (size_t i = 0; i < SoundTypeNames.size(); ++i)
        if (SoundTypeNames[i] == name)
            return static_cast<ButtonSoundType>(i);
    return std::nullopt;
}

// Mouse buttons other than the left one (ids below -1, or a right or middle press of the mouse).
bool IsSecondary(const PointerEventData& eventData)
{
    return eventData.PointerId < -1 || eventData.Button != InputButton::Left;
}

// An absent key counts as success and leaves the field at its default; a wrong type or a negative
// number fails and also leaves the field as it was.
bool ReadSeconds(const LayoutJson::Json& json, const char* key, float& field, std::string& error)
{
    if (!json.contains(key))
        return true;
    if (!json[key].is_number() || json[key].get<float>() < 0)
    {
        error = std::string("\"") + key + "\" must be a number of seconds, 0 or more";
        return false;
    }
    field = json[key].get<float>();
    return true;
}

bool ReadSounds(const LayoutJson::Json& json, std::vector<ButtonSoundCell>& sounds, std::string& error)
{
    if (!json.contains("sounds"))
        return true;
    if (!json["sounds"].is_array())
    {
        error = "\"sounds\" must be a list";
        return false;
    }
    // Entries are gathered in a list of their own, so one bad entry leaves the button's sounds as
    // they were.
    std::vector<ButtonSoundCell> read;
    for (const auto& entry : json["sounds"])
    {
        // A key missing from the entry keeps the cell's default.
        ButtonSoundCell cell;
        if (!entry.is_object())
        {
            error = "every entry of \"sounds\" must be an object";
            return false;
        }
        if (entry.contains("buttonSoundType"))
        {
            const auto& type = entry["buttonSoundType"];
            auto parsed = type.is_string() ? ParseButtonSoundType(type.get<std::string>()) : std::nullopt;
            if (!parsed)
            {
                error = "\"buttonSoundType\" must be Down, Up, Click, Enter or Exit";
                return false;
            }
            cell.Type = *parsed;
        }
        if (entry.contains("uiSoundType"))
        {
            if (!entry["uiSoundType"].is_string())
            {
                error = "\"uiSoundType\" must be a sound name";
                return false;
            }
            cell.UISoundType = entry["uiSoundType"].get<std::string>();
        }
        read.push_back(std::move(cell));
    }
    sounds = std::move(read);
    return true;
}

}  // namespace

UIButtonSuper::UIButtonSuper(const UIButtonSuper& other)
    : Button(other),
      m_ButtonUISounds(other.m_ButtonUISounds),
      m_CanClick(other.m_CanClick),
      m_ClickAnim(other.m_ClickAnim),
      m_CanDoubleClick(other.m_CanDoubleClick),
      m_DoubleClickIntervalTime(other.m_DoubleClickIntervalTime),
      m_CanLongPress(other.m_CanLongPress),
      m_ResponseOnceByPress(other.m_ResponseOnceByPress),
      m_LongPressDurationTime(other.m_LongPressDurationTime),
      m_LongPressIntervalTime(other.m_LongPressIntervalTime)
{
    // Only settings are copied. The copy holds no finger, waiting click or tween of the original,
    // so it starts without frames until enabling or a pointer event asks for them.
    StopUpdates();
}

void UIButtonSuper::RegisterLayoutKind()
{
    LayoutJson::Register(
        "UIButtonSuper",
        [](GameObject& node, const LayoutJson::Json& json, std::vector<LayoutJson::Link>&, std::string& error)
        {
            auto& button = node.AddComponent<UIButtonSuper>();
            if (Graphic* graphic = node.GetComponent<Graphic>())
                button.SetTargetGraphic(graphic);
            // Reading stops at the first bad key, so the error text names that one.
            return LayoutFlag(json, "canClick", button.m_CanClick, error) &&
                   LayoutFlag(json, "clickAnim", button.m_ClickAnim, error) &&
                   LayoutFlag(json, "canDoubleClick", button.m_CanDoubleClick, error) &&
                   ReadSeconds(json, "doubleClickIntervalTime", button.m_DoubleClickIntervalTime, error) &&
                   LayoutFlag(json, "canLongPress", button.m_CanLongPress, error) &&
                   LayoutFlag(json, "responseOnceByPress", button.m_ResponseOnceByPress, error) &&
                   ReadSeconds(json, "longPressDurationTime", button.m_LongPressDurationTime, error) &&
                   ReadSeconds(json, "longPressIntervalTime", button.m_LongPressIntervalTime, error) &&
                   ReadSounds(json, button.m_ButtonUISounds, error);
        });
}

void UIButtonSuper::OnPointerDown(PointerEventData& eventData)
{
    // The base class sees every press; the checks below limit only this class's own handling.
    // While one finger holds the button, presses by others are ignored.
    Selectable::OnPointerDown(eventData);
    if (!IsInteractable() || IsSecondary(eventData) || fingerId != NoFinger)
        return;
    fingerId = eventData.PointerId;
    // Kept apart from fingerId, which the release clears, so that a click arriving after the
    // release can still be matched to its finger.
    clickFinger = fingerId;
    pressFiredThisHold = false;
    isDownExit = false;
    pressTime = 0;
    isDown = true;
    downTimer = 0;
    DownAnim();
    PlaySound(ButtonSoundType::Down);
    SyncUpdates();
}

void UIButtonSuper::OnPointerUp(PointerEventData& eventData)
{
    Selectable::OnPointerUp(eventData);
    if (fingerId == NoFinger || eventData.PointerId != fingerId)
        return;
    // The holding finger always ends the hold, even on a button made non-interactable meanwhile:
    // otherwise it would keep the finger for good and ignore every later press.
    fingerId = NoFinger;
    isDown = false;
    isPress = false;
    isDownExit = true;
    SyncUpdates();
    if (!IsInteractable())
        return;
    onUp.Invoke();
    UpAnim();
    PlaySound(ButtonSoundType::Up);
}

void UIButtonSuper::OnPointerEnter(PointerEventData& eventData)
{
    Selectable::OnPointerEnter(eventData);
    if (IsInteractable())
        PlaySound(ButtonSoundType::Enter);
}

void UIButtonSuper::OnPointerExit(PointerEventData& eventData)
{
    Selectable::OnPointerExit(eventData);
    if (!IsInteractable() || fingerId == NoFinger || eventData.PointerId != fingerId)
        return;
    isPress = false;
    // Ends long pressing for the rest of this hold: entering again does not clear the flag, so
    // sliding back onto the button resumes nothing. The finger stays recorded, and its release is
    // still handled.
    isDownExit = true;
    SyncUpdates();
    PlaySound(ButtonSoundType::Exit);
}

void UIButtonSuper::OnPointerClick(PointerEventData& eventData)
{
    if (!IsInteractable() || IsSecondary(eventData) || clickFinger == NoFinger ||
        eventData.PointerId != clickFinger)
        return;
    // Cleared at once, so one press yields at most one click.
    clickFinger = NoFinger;
    // The release has already cleared isPress by the time a later click arrives;
    // pressFiredThisHold still remembers the long press.
    if (isPress || pressFiredThisHold)
    {
        // A long press swallows the click that ends it.
        isPress = false;
        pressFiredThisHold = false;
    }
    else
    {
        ++clickTimes;
        SyncUpdates();
    }
    PlaySound(ButtonSoundType::Click);
}

// The empty body means that a submit event presses nothing.
void UIButtonSuper::OnSubmit(BaseEventData&)
{
}

void UIButtonSuper::OnEnable()
{
    Button::OnEnable();
    SyncUpdates();
}

void UIButtonSuper::OnDisable()
{
    Button::OnDisable();
    isDown = false;
    isPress = false;
    isDownExit = false;
    fingerId = NoFinger;
    clickFinger = NoFinger;
    pressFiredThisHold = false;
    if (clickTween && clickTween->IsActive() && m_ClickAnim)
    {
        // A window closed mid-press would otherwise open again with its button shrunk.
        GetTransform().SetLocalScale(Vector3::One());
    }
    KillClickTween();
    StopUpdates();
}

void UIButtonSuper::OnDestroy()
{
    // The tween works on this object's transform, so it is stopped before the base class is torn
    // down.
    KillClickTween();
    Button::OnDestroy();
}

void UIButtonSuper::Update()
{
    // While the button is not interactable the timers stand still and waiting clicks stay counted.
    if (!IsInteractable())
        return;
    const float dt = static_cast<float>(Time::DeltaTime());
    if (isDown && !isDownExit)
    {
        // Nothing is left to time in this hold, so the frame ends here and waiting clicks are not
        // looked at until the finger lifts or slides off.
        if (!m_CanLongPress || (m_ResponseOnceByPress && isPress))
            return;
        pressTime += dt;
        downTimer += dt;
        // The first firing waits for the duration, later ones for the interval: with 1 and 0.25
        // seconds, onPress comes just after 1 second and then about every quarter second.
        const float threshold = isPress ? m_LongPressIntervalTime : m_LongPressDurationTime;
        if (downTimer > threshold)
        {
            DownAnim();
            isPress = true;
            pressFiredThisHold = true;
            downTimer = 0;
            // Invoked after the state is written, so if a listener disables the button, what
            // OnDisable clears stays cleared.
            onPress.Invoke();
        }
    }
    if (clickTimes < 1)
    {
        SyncUpdates();
        return;
    }
    // With neither long press nor double click to tell apart, a click need not wait and is pressed
    // on the first frame that gets here.
    if (!m_CanLongPress && !m_CanDoubleClick && m_CanClick)
    {
        // Reset before Press runs its listeners, so the same click cannot be pressed again.
        clickTimes = 0;
        SyncUpdates();
        Press();
        return;
    }
    clickIntervalTime += dt;
    // Otherwise the click waits out the interval: at 0.5 seconds and frames of 0.25 it is pressed
    // on the second frame. Clicks counted meanwhile end in the same single Press, or are dropped
    // if clicking is off.
    if (clickIntervalTime >= m_DoubleClickIntervalTime)
    {
        clickIntervalTime = 0;
        clickTimes = 0;
        SyncUpdates();
        if (m_CanClick)
            Press();
    }
}

void UIButtonSuper::SyncUpdates()
{
    if (Pending() && IsActiveAndEnabled())
        RequestUpdates();
    else
        StopUpdates();
}

void UIButtonSuper::PlaySound(ButtonSoundType type) const
{
    for (const ButtonSoundCell& cell : m_ButtonUISounds)
    {
        if (cell.Type != type)
            continue;
        Game::ButtongSoundPlayEvent message;
        message.SoundType = cell.UISoundType;
        EventBus::Current().Send(message);
        // The first cell of the type wins and later ones of that type are not played; without a
        // match there is no sound.
        return;
    }
}

void UIButtonSuper::KillClickTween()
{
    if (clickTween)
    {
        clickTween->Kill(false);
        clickTween.reset();
    }
}

void UIButtonSuper::DownAnim()
{
    if (!m_ClickAnim)
        return;
    KillClickTween();
    Transform& transform = GetTransform();
    // Long presses run this again during one hold; starting from full size makes each firing show
    // as a new shrink.
    transform.SetLocalScale(Vector3::One());
    auto tween = Tweens::Scale(transform, 0.9f, 0.2);
    tween->SetEase(Ease::OutQuart);
    clickTween = tween;
}

void UIButtonSuper::UpAnim()
{
    if (!m_ClickAnim)
        return;
    // The shrinking tween must go first, or both would drive the same scale. Unlike DownAnim, no
    // starting scale is set here.
    KillClickTween();
    auto tween = Tweens::Scale(GetTransform(), 1.0f, 0.5);
    tween->SetEase(Ease::OutElastic);
    clickTween = tween;
}

}  // namespace Ostrand::UI
