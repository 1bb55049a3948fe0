#pragma once

#include "platform/GameObject.h"
#include "platform/ICamera.h"
#include "platform/Object.h"
#include "platform/Vector.h"

#include <vector>

namespace Ostrand::Platform
{

class BaseRaycaster;
class EventSystem;

// One object under the pointer, as a raycaster found it.
struct RaycastResult
{
    ObjectRef<GameObject> HitObject;
    const BaseRaycaster* Module = nullptr;
    // UI hits (1) rank above hits on scene objects (0).
    int ModuleOrder = 1;
    float Distance = 0;
    int SortingOrder = 0;
    // Sibling indexes from the scene root down to the object: later paths draw on top.
    std::vector<int> DrawOrder;
    Vector2 ScreenPosition;
    Vector3 WorldPosition;

    GameObject* Object() const { return HitObject.Get(); }
    bool IsValid() const { return HitObject.Get() != nullptr; }
};

class BaseEventData
{
public:
    explicit BaseEventData(EventSystem* system) : m_System(system) {}
    virtual ~BaseEventData() = default;

    EventSystem* System() const { return m_System; }
    GameObject* SelectedObject() const;
    bool Used() const { return m_Used; }
    void Use() { m_Used = true; }
    void Reset() { m_Used = false; }

private:
    EventSystem* m_System;
    bool m_Used = false;
};

enum class MoveDirection
{
    Left,
    Up,
    Right,
    Down,
    None,
};

struct AxisEventData : BaseEventData
{
    using BaseEventData::BaseEventData;
    Vector2 MoveVector;
    MoveDirection MoveDir = MoveDirection::None;
};

enum class InputButton
{
    Left,
    Right,
    Middle,
};

// The state of one pointer (mouse -1, fingers 0 and up) as the event handlers see it.
class PointerEventData : public BaseEventData
{
public:
    using BaseEventData::BaseEventData;

    int PointerId = -1;
    InputButton Button = InputButton::Left;
    Vector2 Position;
    Vector2 Delta;
    Vector2 PressPosition;
    Vector2 ScrollDelta;

    ObjectRef<GameObject> PointerEnter;     // the object the pointer is over (entered)
    ObjectRef<GameObject> PointerPress;     // the object that took the press (down or click handler)
    ObjectRef<GameObject> LastPress;
    ObjectRef<GameObject> RawPointerPress;  // the object hit at press time, handler or not
    ObjectRef<GameObject> PointerDrag;      // the object receiving drag events
    RaycastResult PointerCurrentRaycast;
    RaycastResult PointerPressRaycast;
    std::vector<ObjectRef<GameObject>> Hovered;

    bool EligibleForClick = false;
    int ClickCount = 0;
    double ClickTime = 0;
    bool UseDragThreshold = true;
    bool Dragging = false;

    bool IsPointerMoving() const { return Delta.x != 0 || Delta.y != 0; }
    bool IsScrolling() const { return ScrollDelta.x != 0 || ScrollDelta.y != 0; }
    const ICamera* EnterEventCamera() const;
    const ICamera* PressEventCamera() const;
};

}  // namespace Ostrand::Platform
