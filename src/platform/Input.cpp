/*
 * Keeps the input state that game code polls, built from the events fed to it. The held sets last
 * until a release, while the down and up sets gather transitions until EndFrame empties them.
 * Events for a frame therefore have to be fed before that frame's polling, and EndFrame has to
 * come after it.
 */
#include "platform/Input.h"

#include <algorithm>

namespace Ostrand::Platform
{

namespace
{

bool ButtonHas(std::string_view button, const std::set<KeyCode>& keys)
{
    if (button == "Submit")
        return keys.contains(KeyCode::Return) || keys.contains(KeyCode::KeypadEnter);
    if (button == "Cancel")
        return keys.contains(KeyCode::Escape);
    return false;
}

}  // namespace

bool Input::GetButtonDown(std::string_view button)
{
    return ButtonHas(button, s_Down);
}

bool Input::GetButtonUp(std::string_view button)
{
    return ButtonHas(button, s_Up);
}

bool Input::AnyTouchBegan()
{
    return !s_MouseDown.empty() || s_TouchBegan;
}

void Input::PressKey(KeyCode key)
{
    // insert reports false for a key already held, so a repeated press gives no second down
    // transition.
    if (s_Held.insert(key).second)
        s_Down.insert(key);
}

void Input::ReleaseKey(KeyCode key)
{
    // A key pressed and released within one frame ends up in both s_Down and s_Up, but not in
    // s_Held.
    if (s_Held.erase(key))
        s_Up.insert(key);
}

void Input::PressMouse(int button, Vector2 position)
{
    s_MousePosition = position;
    if (s_MouseHeld.insert(button).second)
        s_MouseDown.insert(button);
}

void Input::ReleaseMouse(int button, Vector2 position)
{
    s_MousePosition = position;
    if (s_MouseHeld.erase(button))
        s_MouseUp.insert(button);
}

Touch* Input::FindTouch(int fingerId)
{
    for (Touch& t : s_Touches)
        if (t.FingerId == fingerId)
            return &t;
    return nullptr;
}

void Input::TouchBegan(int fingerId, Vector2 position)
{
    // Kept apart from the phases, because a touch that begins and ends in one frame is listed as
    // Ended only.
    s_TouchBegan = true;
    // An id still listed restarts in place, so FindTouch meets at most one entry per finger.
    if (Touch* t = FindTouch(fingerId))
    {
        t->Position = position;
        t->Phase = TouchPhase::Began;
        return;
    }
    s_Touches.push_back({fingerId, position, TouchPhase::Began});
}

void Input::TouchMoved(int fingerId, Vector2 position)
{
    if (Touch* t = FindTouch(fingerId))
    {
        t->Position = position;
        // A touch that began this frame stays Began when it moves, so polling code still sees its
        // start.
        if (t->Phase != TouchPhase::Began)
            t->Phase = TouchPhase::Moved;
    }
}

void Input::TouchEnded(int fingerId, Vector2 position)
{
    if (Touch* t = FindTouch(fingerId))
    {
        t->Position = position;
        t->Phase = TouchPhase::Ended;
    }
}

void Input::EndFrame()
{
    s_Down.clear();
    s_Up.clear();
    s_MouseDown.clear();
    s_MouseUp.clear();
    s_TouchBegan = false;
    // Must run before the loop below, which would turn ended touches into stationary ones that
    // never leave.
    std::erase_if(s_Touches, [](const Touch& t) { return t.Phase == TouchPhase::Ended; });
    for (Touch& t : s_Touches)
        t.Phase = TouchPhase::Stationary;
}

void Input::Reset()
{
    s_Held.clear();
    s_MouseHeld.clear();
    s_Touches.clear();
    EndFrame();
}

}  // namespace Ostrand::Platform
