#pragma once

#include "platform/Signal.h"
#include "platform/ui/Selectable.h"

namespace Ostrand::Platform
{

// A plain button: a left click (or submit) on it runs its click listeners while it is active and
// interactable.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler
{
    OSTRAND_COMPONENT(Button)
public:
    Signal<>& OnClick() { return m_OnClick; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

protected:
    // Runs the click listeners when the button may be pressed.
    void Press();

private:
    Signal<> m_OnClick;
};

}  // namespace Ostrand::Platform
