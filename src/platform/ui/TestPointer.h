#pragma once

#include "platform/ICamera.h"
#include "platform/Vector.h"

#include <functional>
#include <optional>

namespace Ostrand::Platform
{

class EventSystem;
class GameObject;

// A finger for tests and scripted runs: taps, holds and drags at a node's screen centre, going
// through the event system's raycast like a real touch (so overlays and masks in the way take the
// touch). Holds and drags advance frames through the step function (the engine's tick).
class TestPointer
{
public:
    using FrameStep = std::function<void(double dt)>;

    explicit TestPointer(EventSystem& system, FrameStep step = {}, int pointerId = 0);

    // The centre of a UI node's rectangle on screen, through its canvas's camera; nullopt for an
    // object without a rectangle or an inactive one.
    static std::optional<Vector2> ScreenCenter(const GameObject& node);
    // The centre of a scene object's collider (else its position) on screen through `camera`.
    static std::optional<Vector2> ScreenCenter(const GameObject& node, const ICamera& camera);

    // Down and up at once, with no frame between. Returns the object the touch hit (the topmost
    // raycast result), or null when nothing was there or the node has no screen position.
    GameObject* Tap(const GameObject& node);
    GameObject* Tap(Vector2 screen);
    GameObject* Tap(const GameObject& sceneObject, const ICamera& camera);
    // Down, then frames of `frame` seconds until `seconds` passed, then up.
    GameObject* Hold(const GameObject& node, double seconds, double frame = 1.0 / 60);
    // Down on `from`, `moves` even moves (a frame each) to `to`, up there.
    GameObject* Drag(const GameObject& from, const GameObject& to, int moves = 5, double frame = 1.0 / 60);
    GameObject* Drag(Vector2 from, Vector2 to, int moves = 5, double frame = 1.0 / 60);

    void Down(Vector2 screen);
    void Move(Vector2 screen);
    void Up(Vector2 screen);
    bool IsDown() const { return m_Down; }
    Vector2 Position() const { return m_Position; }

    // What a touch at this point would hit.
    GameObject* HitAt(Vector2 screen) const;

private:
    void Step(double dt);

    EventSystem& m_System;
    FrameStep m_Step;
    int m_PointerId;
    bool m_Down = false;
    Vector2 m_Position;
};

}  // namespace Ostrand::Platform
