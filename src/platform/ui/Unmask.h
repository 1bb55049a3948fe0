#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

namespace Ostrand::Platform
{

class RectTransform;

// A hole in an overlay's mask: it lays itself over a target's rectangle (centre and size, in its
// parent's space), so whatever sits on it (a pass-through, a soft edge) covers exactly the control
// the overlay points at. Fitted when asked; a target that moves afterwards is fitted again by the
// caller.
class Unmask final : public Behaviour
{
    OSTRAND_COMPONENT(Unmask)
public:
    // Fits this node over `target`; false when either node is not a rectangle.
    bool Fit(const RectTransform& target);
    // The node last fitted to; null when none or gone.
    RectTransform* FitTarget() const { return m_FitTarget.Get(); }

private:
    ObjectRef<RectTransform> m_FitTarget;
};

}  // namespace Ostrand::Platform
