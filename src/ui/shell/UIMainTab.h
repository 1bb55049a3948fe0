#pragma once

#include "ui/shell/StandInWindow.h"

namespace Ostrand::UI
{

// The tab bar.
OSTRAND_STANDIN_WINDOW(UIMainTab, 200, false)

}  // namespace Ostrand::UI
