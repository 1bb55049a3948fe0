#pragma once

#include "ui/shell/StandInWindow.h"

namespace Ostrand::UI
{

// The shop's resource popup: offers the prop whose props row is the user data.
OSTRAND_STANDIN_WINDOW(UIShopResPop)

}  // namespace Ostrand::UI
