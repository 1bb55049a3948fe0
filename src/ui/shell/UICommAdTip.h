#pragma once

#include "ui/shell/StandInWindow.h"

namespace Ostrand::UI
{

// Stand-in until its screen is built; it keeps the user data of its last open:
// [the asking window (IAdAction*), its ad config row, optional prompt text].
OSTRAND_STANDIN_WINDOW(UICommAdTip)

}  // namespace Ostrand::UI
