// The player's moves in the tutorial overlay: it reads the guider's speech and taps on, taps the
// hole the hand points at, drags from the start hole into the target area and follows a weak
// hint's hand; while a main step's mask holds the screen it does nothing else.
#pragma once

#include "../MoveTable.h"

namespace Ostrand::Platform
{
class WindowStack;
}

namespace Ostrand::App::Guide
{

bool FindDialog(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindHole(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindDrag(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindWeakHand(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);

// A main-guide step shows its dialog or mask: no other window's move plays under it.
bool HoldsScreen(const Platform::WindowStack& stack);

}  // namespace Ostrand::App::Guide
