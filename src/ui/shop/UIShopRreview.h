#pragma once

#include "ui/shell/StandInWindow.h"

namespace Ostrand::UI
{

// Stand-in until its screen is built; it keeps the user data of its last open:
// [the index of the first-buy reward prop (int)].
OSTRAND_STANDIN_WINDOW(UIShopRreview)

}  // namespace Ostrand::UI
