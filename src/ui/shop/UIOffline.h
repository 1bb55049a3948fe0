#pragma once

#include "ui/shell/StandInWindow.h"

namespace Ostrand::UI
{

// Stand-in until its screen is built; it keeps the user data of its last open:
// [the main screen window].
OSTRAND_STANDIN_WINDOW(UIOffline)

}  // namespace Ostrand::UI
