// The player's moves in the progress rankings and the ranking event, and their openers.
#pragma once

#include "app/MoveTable.h"

namespace Ostrand::App::Ranking
{

// Main screen (tab bar on top): the side menu, when the progress rankings are due a look.
bool FindOpenMenuForRanking(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
// Side menu: the rankings entry while they are due.
bool FindOpenProgressRanking(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
// Progress rankings: each kind chosen once through the dropdown (open it, pick the next item).
bool FindProgressKind(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
// Progress rankings: the shown kind's first podium player's card, once a kind.
bool FindProgressCard(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
// Progress rankings: closed once every kind was seen.
bool FindCloseProgressRanking(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
// Main screen (tab bar on top): a ranking event's button now and then.
bool FindOpenTopRanking(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
// Ranking event: the score tasks' tab, a reached task, the reached round, then close.
bool FindScoreTask(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);

}  // namespace Ostrand::App::Ranking
