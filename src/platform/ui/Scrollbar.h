#pragma once

#include "platform/Signal.h"
#include "platform/ui/Selectable.h"

namespace Ostrand::Platform
{

// A scroll position in [0, 1] with the visible share as its handle size.
class Scrollbar : public Selectable
{
    OSTRAND_COMPONENT(Scrollbar)
public:
    float Value() const { return m_Value; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float Size() const { return m_Size; }
    void SetSize(float size);
    Signal<float>& OnValueChanged() { return m_OnValueChanged; }

private:
    void Set(float v, bool notify);

    float m_Value = 0;
    float m_Size = 0.2f;
    Signal<float> m_OnValueChanged;
};

}  // namespace Ostrand::Platform
