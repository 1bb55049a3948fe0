#pragma once

#include "ui/shell/StandInWindow.h"

namespace Ostrand::UI
{

// The resource bar.
OSTRAND_STANDIN_WINDOW(UIResBar)

}  // namespace Ostrand::UI
