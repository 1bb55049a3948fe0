#pragma once

#include "ui/shell/StandInWindow.h"

namespace Ostrand::UI
{

// Stand-in until its screen is built; it keeps the user data of its last open:
// [the main-stage id (int)].
OSTRAND_STANDIN_WINDOW(UIAssignmentBoomDetail)

}  // namespace Ostrand::UI
