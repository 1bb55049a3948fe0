/*
 * Simulates a mouse or touch pointer by feeding each action to both Input and the event system.
 * Down, Move and Up are the primitives; Tap, Hold and Drag combine them and return the object hit
 * at the start. Step advances frames through the supplied callback, and does nothing if that is
 * empty. Overloads taking objects first resolve a screen centre and return null, sending no input,
 * when there is none.
 */
#include "platform/ui/TestPointer.h"

#include "platform/BoxCollider2D.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"

namespace Ostrand::Platform
{

// A negative pointer id selects the mouse, any other a touch. The event system is used throughout,
// so it must outlive this object.
TestPointer::TestPointer(EventSystem& system, FrameStep step, int pointerId)
    : m_System(system), m_Step(std::move(step)), m_PointerId(pointerId)
{
}

std::optional<Vector2> TestPointer::ScreenCenter(const GameObject& node)
{
    const RectTransform* rect = node.GetRectTransform();
    if (rect == nullptr || !node.ActiveInHierarchy())
        return std::nullopt;
    // Canvases are fitted first so the centre reflects the current screen size.
    Canvas::FitAllToScreen();
    const ICamera* camera = nullptr;
    // The nearest enabled canvas going up from the node supplies the camera; with none found it
    // stays null.
    for (const Transform* t = rect; t; t = t->Parent())
        if (const Canvas* canvas = t->GetGameObject().GetComponent<Canvas>(); canvas && canvas->Enabled())
        {
            camera = canvas->EventCamera();
            break;
        }
    return rect->ScreenCenter(camera);
}

std::optional<Vector2> TestPointer::ScreenCenter(const GameObject& node, const ICamera& camera)
{
    if (!node.ActiveInHierarchy())
        return std::nullopt;
    const BoxCollider2D* collider = node.GetComponent<BoxCollider2D>();
    // The collider's centre is preferred because it can be offset from the object's position.
    const Vector3 world = collider ? collider->WorldCenter() : node.GetTransform().Position();
    return camera.WorldToScreenPoint(world).XY();
}

GameObject* TestPointer::Tap(const GameObject& sceneObject, const ICamera& camera)
{
    auto centre = ScreenCenter(sceneObject, camera);
    return centre ? Tap(*centre) : nullptr;
}

GameObject* TestPointer::HitAt(Vector2 screen) const
{
    return m_System.RaycastTop(screen).Object();
}

void TestPointer::Step(double dt)
{
    if (m_Step)
        m_Step(dt);
}

void TestPointer::Down(Vector2 screen)
{
    m_Down = true;
    m_Position = screen;
    if (m_PointerId < 0)
        Input::PressMouse(0, screen);
    else
        Input::TouchBegan(m_PointerId, screen);
    // Input is updated before the event is dispatched, so handlers that poll Input see the new
    // state; Move and Up keep the same order.
    m_System.PointerDown(m_PointerId, screen);
}

void TestPointer::Move(Vector2 screen)
{
    m_Position = screen;
    if (m_PointerId < 0)
        Input::MoveMouse(screen);
    else
        Input::TouchMoved(m_PointerId, screen);
    m_System.PointerMove(m_PointerId, screen);
}

void TestPointer::Up(Vector2 screen)
{
    m_Down = false;
    m_Position = screen;
    if (m_PointerId < 0)
        Input::ReleaseMouse(0, screen);
    else
        Input::TouchEnded(m_PointerId, screen);
    m_System.PointerUp(m_PointerId, screen);
}

GameObject* TestPointer::Tap(Vector2 screen)
{
    // The hit is looked up before pressing, because handlers may change what lies under the point.
    GameObject* hit = HitAt(screen);
    Down(screen);
    Up(screen);
    return hit;
}

GameObject* TestPointer::Tap(const GameObject& node)
{
    auto centre = ScreenCenter(node);
    return centre ? Tap(*centre) : nullptr;
}

GameObject* TestPointer::Hold(const GameObject& node, double seconds, double frame)
{
    auto centre = ScreenCenter(node);
    if (!centre)
        return nullptr;
    GameObject* hit = HitAt(*centre);
    Down(*centre);
    // The small margin absorbs rounding: ten additions of 0.1 fall just short of 1.0 and would
    // otherwise cost an eleventh step. The frame time must be positive for the loop to end.
    for (double held = 0; held + 1e-9 < seconds; held += frame)
        Step(frame);
    Up(*centre);
    return hit;
}

GameObject* TestPointer::Drag(Vector2 from, Vector2 to, int moves, double frame)
{
    GameObject* hit = HitAt(from);
    Down(from);
    Step(frame);
    moves = moves < 1 ? 1 : moves;
    for (int i = 1; i <= moves; ++i)
    {
        // Four moves visit 0.25, 0.5, 0.75 and 1, so the pointer has reached the target, and a
        // frame has been stepped there, before the release.
        Move(Vector2::Lerp(from, to, float(i) / float(moves)));
        Step(frame);
    }
    Up(to);
    return hit;
}

GameObject* TestPointer::Drag(const GameObject& from, const GameObject& to, int moves, double frame)
{
    // Both centres are fixed before the press, so a target that moves during the drag is not
    // followed.
    auto a = ScreenCenter(from), b = ScreenCenter(to);
    if (!a || !b)
        return nullptr;
    return Drag(*a, *b, moves, frame);
}

}  // namespace Ostrand::Platform
