#pragma once

#include "ui/shell/StandInWindow.h"

namespace Ostrand::UI
{

// Stand-in until its screen is built; it keeps the user data of its last open:
// [the anchor in the desktop's local space (Vector2), the props row, optional height (float)].
OSTRAND_STANDIN_WINDOW(UIBoxResTip)

}  // namespace Ostrand::UI
