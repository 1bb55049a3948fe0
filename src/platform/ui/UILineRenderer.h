#pragma once

#include "platform/Vector.h"
#include "platform/ui/Graphic.h"

#include <vector>

namespace Ostrand::Platform
{

// A line drawn through points on a canvas (the toolkit extension's line graphic). Nothing is
// drawn headless; the points, thickness and mode are what the game sets and reads back.
class UILineRenderer final : public Graphic
{
    OSTRAND_COMPONENT(UILineRenderer)
public:
    std::vector<Vector2> Points;
    float LineThickness = 2;
    // Points as fractions of the rectangle (true) or in its local units (false).
    bool RelativeSize = false;
    // Set by code that owns the points, so a layout pass leaves them alone.
    bool DrivenExternally = false;
};

}  // namespace Ostrand::Platform
