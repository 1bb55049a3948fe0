// The player's moves in the mine: into the mine tab and the mine, digging by taps on the board
// (the drill and the bomb once each, the pickaxe otherwise), auto-dig when the VIP card allows it,
// and out again once the pickaxes are spent.
#pragma once

#include "../MoveTable.h"

namespace Ostrand::App::Mine
{

// Pickaxes held that bring the player back to the mine tab once the board exists.
inline constexpr int ReturnPickaxes = 10;

// The tab bar's mine tab, from the main screen, while the mine has digging to offer.
bool FindOpenMineTab(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
// The mine tab closed again once nothing is left to dig.
bool FindLeaveMineTab(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
// The hub's mine entry, unlocked and counting pickaxes to dig with.
bool FindOpenMine(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
// A tool button: the drill once, the bomb once, then the pickaxe again.
bool FindMineTool(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
// A tap on the touch area at a lit cell that the selected tool can dig.
bool FindMineDig(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
// The auto-dig button, once the tools were tried, with the VIP card and rows to pay for.
bool FindMineAuto(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
// The exit, once the pickaxes are spent and nothing runs.
bool FindMineLeave(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
// The picker's start, with the VIP card and rows chosen; else its close button.
bool FindAutoDigStart(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindAutoDigClose(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);

}  // namespace Ostrand::App::Mine
