#pragma once

#include "ui/shell/StandInWindow.h"

namespace Ostrand::UI
{

// The flying-reward overlay.
OSTRAND_STANDIN_WINDOW(UIFloat)

}  // namespace Ostrand::UI
