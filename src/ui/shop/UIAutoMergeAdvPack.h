#pragma once

#include "ui/shell/StandInWindow.h"

namespace Ostrand::UI
{

// The offer window of the advanced auto-merge pack.
OSTRAND_STANDIN_WINDOW(UIAutoMergeAdvPack, 300, false)

}  // namespace Ostrand::UI
