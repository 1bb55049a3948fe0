#pragma once

#include "platform/Vector.h"

#include <set>
#include <string_view>
#include <vector>

namespace Ostrand::Platform
{

enum class KeyCode
{
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Return, KeypadEnter, Escape, Space, Backspace, Tab,
    LeftArrow, RightArrow, UpArrow, DownArrow,
};

enum class TouchPhase
{
    Began,
    Moved,
    Stationary,
    Ended,
};

struct Touch
{
    int FingerId = 0;
    Vector2 Position;
    TouchPhase Phase = TouchPhase::Began;
};

// Keyboard, mouse and touch state as game code polls it: held now, and went down or up during
// this frame. Headless runs have no devices: tests and the test pointer feed it, and the engine
// ends each frame with EndFrame, which forgets the this-frame transitions.
class Input
{
public:
    static bool GetKey(KeyCode key) { return s_Held.contains(key); }
    static bool GetKeyDown(KeyCode key) { return s_Down.contains(key); }
    static bool GetKeyUp(KeyCode key) { return s_Up.contains(key); }
    static bool AnyKeyDown() { return !s_Down.empty() || !s_MouseDown.empty(); }
    // Virtual buttons: "Submit" (Return, keypad Enter) and "Cancel" (Escape).
    static bool GetButtonDown(std::string_view button);
    static bool GetButtonUp(std::string_view button);

    // Mouse buttons 0 (left), 1 (right), 2 (middle).
    static bool GetMouseButton(int button) { return s_MouseHeld.contains(button); }
    static bool GetMouseButtonDown(int button) { return s_MouseDown.contains(button); }
    static bool GetMouseButtonUp(int button) { return s_MouseUp.contains(button); }
    static Vector2 MousePosition() { return s_MousePosition; }

    // Touches on the screen this frame, including those that began or ended in it.
    static int TouchCount() { return static_cast<int>(s_Touches.size()); }
    static Touch GetTouch(int index) { return s_Touches.at(static_cast<size_t>(index)); }
    // Whether any finger or mouse button went down during this frame.
    static bool AnyTouchBegan();

    // Feeding.
    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);
    static void PressMouse(int button, Vector2 position);
    static void MoveMouse(Vector2 position) { s_MousePosition = position; }
    static void ReleaseMouse(int button, Vector2 position);
    static void TouchBegan(int fingerId, Vector2 position);
    static void TouchMoved(int fingerId, Vector2 position);
    static void TouchEnded(int fingerId, Vector2 position);

    // End of frame: this-frame transitions are forgotten, ended touches leave.
    static void EndFrame();
    // Everything released and forgotten (tests start clean).
    static void Reset();

private:
    static Touch* FindTouch(int fingerId);

    static inline std::set<KeyCode> s_Held, s_Down, s_Up;
    static inline std::set<int> s_MouseHeld, s_MouseDown, s_MouseUp;
    static inline Vector2 s_MousePosition;
    static inline std::vector<Touch> s_Touches;
    static inline bool s_TouchBegan = false;
};

}  // namespace Ostrand::Platform
