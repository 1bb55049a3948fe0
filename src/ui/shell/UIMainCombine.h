#pragma once

#include "ui/shell/StandInWindow.h"

namespace Ostrand::UI
{

// The merge board of the main page.
OSTRAND_STANDIN_WINDOW(UIMainCombine)

}  // namespace Ostrand::UI
