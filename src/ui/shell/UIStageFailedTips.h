#pragma once

// Stand-in until the UI shell builds the stage-failed tips: the pop-up queue waits until its close
// button is pressed.

#include "ui/shell/StandInWindow.h"

namespace Ostrand::UI
{

OSTRAND_STANDIN_WINDOW(UIStageFailedTips)

}  // namespace Ostrand::UI
