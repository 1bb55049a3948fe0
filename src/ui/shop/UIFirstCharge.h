#pragma once

// Stand-in until the shop screens build the first-charge window, with its full type name and layer.
// The window keeps the user data of its last open: the gift's position in the first-charge table.

#include "ui/shell/StandInWindow.h"

namespace Ostrand::UI
{

OSTRAND_STANDIN_WINDOW(UIFirstCharge)

}  // namespace Ostrand::UI
