#pragma once

#include "ui/shell/StandInWindow.h"

namespace Ostrand::UI
{

// The resource bar.
OSTRAND_STANDIN_WINDOW(UIResBar, 300, false)

}  // namespace Ostrand::UI
