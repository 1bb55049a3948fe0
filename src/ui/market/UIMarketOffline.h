#pragma once

#include "ui/shell/StandInWindow.h"

namespace Ostrand::UI
{

// Stand-in until its screen is built; it keeps the user data of its last open.
OSTRAND_STANDIN_WINDOW(UIMarketOffline)

}  // namespace Ostrand::UI
