#pragma once

// Stand-in until the UI shell builds the waiting overlay, with its full type name and layer.

#include "ui/shell/StandInWindow.h"

namespace Ostrand::UI
{

// Blocks input while open.
OSTRAND_STANDIN_WINDOW(UIWaiting, 21000, false)

}  // namespace Ostrand::UI
