#pragma once

#include "platform/ui/Graphic.h"

namespace Ostrand::Platform
{

// Clips its subtree to its rectangle: pointer hits outside it do not reach the graphics below
// (scroll views use it so cells scrolled out of the viewport take no taps).
class RectMask2D : public Behaviour, public IRaycastFilter
{
    OSTRAND_COMPONENT(RectMask2D)
public:
    bool IsRaycastLocationValid(Vector2 screen, const ICamera* camera) const override;
};

}  // namespace Ostrand::Platform
