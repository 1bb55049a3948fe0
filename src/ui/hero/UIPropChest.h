#pragma once

#include "ui/shell/StandInWindow.h"

namespace Ostrand::UI
{

// Stand-in until its screen is built; it keeps the user data of its last open:
// [the list of props rows].
OSTRAND_STANDIN_WINDOW(UIPropChest)

}  // namespace Ostrand::UI
