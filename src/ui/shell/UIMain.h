#pragma once

#include "ui/shell/StandInWindow.h"

namespace Ostrand::UI
{

// The main battle screen.
OSTRAND_STANDIN_WINDOW(UIMain, 0, true)

}  // namespace Ostrand::UI
