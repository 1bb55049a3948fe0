#pragma once

#include "platform/Object.h"
#include "platform/ui/EventData.h"

#include <map>
#include <memory>
#include <vector>

namespace Ostrand::Platform
{

class GameObject;

// Routes pointer input to UI objects: it raycasts through every enabled raycaster, sorts the hits
// (higher sorting order first, then later in draw order first) and sends enter/exit, down/up,
// click, drag and scroll events to the handlers found there, as a touch input module does.
// A new event system becomes current for its lifetime.
class EventSystem
{
public:
    EventSystem();
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    static EventSystem* Current();

    // Movement (pixels) before a press becomes a drag.
    int PixelDragThreshold = 10;
    // Presses of the same object within this time count as one multi-click.
    double MultiClickTime = 0.3;

    // Every hit under the position, topmost first.
    std::vector<RaycastResult> RaycastAll(Vector2 screen) const;
    std::vector<RaycastResult> RaycastAll(const PointerEventData& eventData) const;
    // The same into a list the caller keeps (cleared first), for forwarders that raycast per event.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    // The topmost hit (invalid when nothing is there).
    RaycastResult RaycastTop(Vector2 screen) const;

    GameObject* CurrentSelectedGameObject() const { return m_Selected.Get(); }
    // Sends deselect to the previous selection and select to the new one.
    void SetSelectedGameObject(GameObject* object);

    // Pointer input. Each call is processed at once; touches (id >= 0) end with their release.
    void PointerDown(int pointerId, Vector2 screen, InputButton button = InputButton::Left);
    void PointerMove(int pointerId, Vector2 screen);
    void PointerUp(int pointerId, Vector2 screen);
    void Scroll(int pointerId, Vector2 screen, Vector2 delta);
    // A submit press (the "Submit" button) sent to the selected object.
    void Submit();

    // The live data of a pointer that is down or hovering; null otherwise.
    PointerEventData* GetPointerData(int pointerId) const;
    bool IsPointerOverGameObject(int pointerId = -1) const;

    // Per frame: advances the click clock and sends update-selected to the selection.
    void Update(double unscaledDeltaTime);

private:
    PointerEventData& Data(int pointerId, bool& created);
    void Raycast(PointerEventData& data);
    void HandleEnterExit(PointerEventData& data, GameObject* newEnter);
    void ProcessDrag(PointerEventData& data);
    void Release(PointerEventData& data);

    std::map<int, std::unique_ptr<PointerEventData>> m_Pointers;
    ObjectRef<GameObject> m_Selected;
    double m_Time = 0;
    EventSystem* m_Previous;
};

}  // namespace Ostrand::Platform
