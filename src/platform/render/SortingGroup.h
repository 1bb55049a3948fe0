#pragma once

#include "platform/Component.h"

#include <string>

namespace Ostrand::Platform
{

// Sorts a whole subtree as one unit in the drawing order (a battle scene's parallax layer).
class SortingGroup final : public Behaviour
{
    OSTRAND_COMPONENT(SortingGroup)
public:
    std::string SortingLayerName = "Default";
    int SortingOrder = 0;
};

}  // namespace Ostrand::Platform
