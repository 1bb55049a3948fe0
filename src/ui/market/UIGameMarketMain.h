#pragma once

#include "ui/shell/StandInWindow.h"

namespace Ostrand::UI
{

// The market screen over the market scene.
OSTRAND_STANDIN_WINDOW(UIGameMarketMain)

}  // namespace Ostrand::UI
