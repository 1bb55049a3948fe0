/*
 * Keeps size and value within 0..1, and notifies only when the clamped value differs from the
 * stored one.
 */
#include "platform/ui/Scrollbar.h"

#include <algorithm>

namespace Ostrand::Platform
{

void Scrollbar::SetSize(float size)
{
    m_Size = std::clamp(size, 0.0f, 1.0f);
}

void Scrollbar::Set(float v, bool notify)
{
    v = std::clamp(v, 0.0f, 1.0f);
    if (v == m_Value)
        return;
    m_Value = v;
    if (notify)
        m_OnValueChanged.Invoke(m_Value);
}

}  // namespace Ostrand::Platform
