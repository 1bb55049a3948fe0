// The player's moves in the relic windows: draw the next relic while the shown coins cover it,
// close the new-relic popup, open a class that has something to do, pick the relic its badge
// points at, equip it where the class has none, hold enhance while the cost shows covered, close.
#pragma once

#include "app/MoveTable.h"

namespace Ostrand::App::Relics
{

bool FindDraw(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindCloseNewRelic(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindOpenClass(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindPick(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindEquip(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindHoldEnhance(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindCloseSelect(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);

}  // namespace Ostrand::App::Relics
