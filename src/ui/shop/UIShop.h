#pragma once

#include "ui/shell/StandInWindow.h"

namespace Ostrand::UI
{

// Stand-in until its screen is built; it keeps the user data of its last open:
// [sub index (int), object].
OSTRAND_STANDIN_WINDOW(UIShop)

}  // namespace Ostrand::UI
