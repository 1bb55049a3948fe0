#pragma once

#include "ui/shell/StandInWindow.h"

namespace Ostrand::UI
{

// The window of a newly reached merge-equipment level: [type, cell index, level].
OSTRAND_STANDIN_WINDOW(UINewLevelEquipments)

}  // namespace Ostrand::UI
