/*
 * Left clicks and submits both end in Press, which alone decides whether the click listeners run.
 */
#include "platform/ui/Button.h"

namespace Ostrand::Platform
{

void Button::Press()
{
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    m_OnClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData)
{
    if (eventData.Button != InputButton::Left)
        return;
    Press();
}

void Button::OnSubmit(BaseEventData&)
{
    Press();
}

}  // namespace Ostrand::Platform
