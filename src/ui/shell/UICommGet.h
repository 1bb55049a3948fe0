#pragma once

// Stand-in until the UI shell builds the reward popup, with its full type name and layer. The
// window keeps the user data of its last open: the (props row, amount) list, then an optional
// follow-up value and title.

#include "ui/shell/StandInWindow.h"

namespace Ostrand::UI
{

OSTRAND_STANDIN_WINDOW(UICommGet)

}  // namespace Ostrand::UI
