#pragma once

#include "ui/shell/StandInWindow.h"

namespace Ostrand::UI
{

// The developer panel.
OSTRAND_STANDIN_WINDOW(UIDevMode, 100, false)

}  // namespace Ostrand::UI
