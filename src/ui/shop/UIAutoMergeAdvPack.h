#pragma once

#include "ui/shell/StandInWindow.h"

namespace Ostrand::UI
{

// The offer window of the advanced auto-merge pack.
OSTRAND_STANDIN_WINDOW(UIAutoMergeAdvPack)

}  // namespace Ostrand::UI
