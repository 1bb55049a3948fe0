/*
 * Records hover, press and selection from event callbacks. A press only asks the event system to
 * select the object; m_Selected itself changes in OnSelect and OnDeselect.
 */
#include "platform/ui/Selectable.h"

#include "platform/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"

namespace Ostrand::Platform
{

bool Selectable::IsInteractable() const
{
    return m_Interactable && CanvasGroup::AllowsInteraction(GetGameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData)
{
    if (eventData.Button != InputButton::Left)
        return;
    if (IsInteractable() && eventData.System())
        eventData.System()->SetSelectedGameObject(&GetGameObject());
    // Set even when the widget is not interactable, so this flag alone does not mean the press was
    // accepted.
    m_PointerDown = true;
}

void Selectable::OnPointerUp(PointerEventData& eventData)
{
    if (eventData.Button != InputButton::Left)
        return;
    m_PointerDown = false;
}

void Selectable::OnPointerEnter(PointerEventData&)
{
    m_PointerInside = true;
}

void Selectable::OnPointerExit(PointerEventData&)
{
    m_PointerInside = false;
}

void Selectable::OnSelect(BaseEventData&)
{
    m_Selected = true;
}

void Selectable::OnDeselect(BaseEventData&)
{
    m_Selected = false;
}

void Selectable::OnCloned(const CloneMap& map)
{
    m_TargetGraphic = map.Remap(m_TargetGraphic);
}

// Clears the pointer flags so that re-enabling does not start hovered or pressed; selection is
// left alone.
void Selectable::OnDisable()
{
    m_PointerInside = false;
    m_PointerDown = false;
}

}  // namespace Ostrand::Platform
