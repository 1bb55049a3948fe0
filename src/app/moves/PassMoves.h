// The player's moves in the season pass: open it while it has work, claim every claimable quest and
// level, buy the pass once (its level-1 paid reward comes by itself), and leave once the crystals
// that fly in have landed.
#pragma once

#include "app/MoveTable.h"

namespace Ostrand::App::Pass
{

// Main screen (tab bar on top): the pass button while a claim, a level or the purchase waits, at
// most every two game minutes.
bool FindOpenPass(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
// Pass window: the quest tab while a quest can be claimed, each claimable quest, back to the level
// tab, each claimable level (free, and paid once bought).
bool FindQuestTab(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindQuest(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindRewardTab(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindLevel(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
// The buy button once a session, then the High offer on the purchase page.
bool FindOpenBuy(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindBuy(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
// Leaves the pass once no order runs and no crystals are still in flight to it.
bool FindClosePass(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);

}  // namespace Ostrand::App::Pass
