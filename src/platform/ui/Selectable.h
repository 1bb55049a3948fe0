#pragma once

#include "platform/Component.h"
#include "platform/ui/EventData.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Graphic.h"

namespace Ostrand::Platform
{

// Base of the interactive widgets: an interactable flag (gated by the canvas groups above) and
// the pointer state (inside, pressed). Pressing selects the object in the event system.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler
{
public:
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool value) { m_Interactable = value; }
    // Interactable and allowed by every canvas group above.
    bool IsInteractable() const;

    Graphic* TargetGraphic() const { return m_TargetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic) { m_TargetGraphic = graphic; }

    bool IsPointerInside() const { return m_PointerInside; }
    bool IsPointerDown() const { return m_PointerDown; }
    bool HasSelection() const { return m_Selected; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnCloned(const CloneMap& map) override;
    void OnDisable() override;

private:
    bool m_Interactable = true;
    ObjectRef<Graphic> m_TargetGraphic;
    bool m_PointerInside = false;
    bool m_PointerDown = false;
    bool m_Selected = false;
};

}  // namespace Ostrand::Platform
