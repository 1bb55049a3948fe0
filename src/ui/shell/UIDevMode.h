#pragma once

#include "ui/shell/StandInWindow.h"

namespace Ostrand::UI
{

// The developer panel.
OSTRAND_STANDIN_WINDOW(UIDevMode)

}  // namespace Ostrand::UI
