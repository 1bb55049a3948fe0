#pragma once

#include "ui/shell/StandInWindow.h"

namespace Ostrand::UI
{

// Stand-in until its screen is built; it keeps the user data of its last open:
// [the leader index (int)].
OSTRAND_STANDIN_WINDOW(UILeaderNewObtain)

}  // namespace Ostrand::UI
