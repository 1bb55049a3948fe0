#pragma once

// The player's moves in the market: on its HUD, buy an affordable ability, claim a complete
// quest, tap the workbenches that have something to do (unlock, open sites, upgrade), unlock or
// upgrade by holding in their frames, and leave by the leave tab once nothing else is left; in the
// offline popup, collect the coins and leave the bonus panel.

#include "app/MoveTable.h"

namespace Ostrand::App::Market
{

bool FindAbilityTab(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindBuyAbility(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindQuestTab(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindClaimQuest(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindUnlockWorkbench(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindHoldUpgrade(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindCloseFrame(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindTapWorkbench(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindLeave(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindCollectOffline(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindLeaveOfflineBonus(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);

}  // namespace Ostrand::App::Market
