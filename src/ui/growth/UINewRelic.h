#pragma once

#include "ui/shell/StandInWindow.h"

namespace Ostrand::UI
{

// The window presenting a newly obtained relic: [relic id].
OSTRAND_STANDIN_WINDOW(UINewRelic)

}  // namespace Ostrand::UI
