// The player's moves on the idle reward, the extra idle reward, the blessings and the ad VIP popup,
// and their openers on the main screen. A run's own clock covers seconds, so the idle reward
// shows in the later sessions of a multi-day run.
#pragma once

#include <string>

#include "app/MoveTable.h"

namespace Ostrand::App::Idle
{

// Main screen (tab bar on top): the idle button while it shows.
bool FindOpenOffline(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
// Idle reward: the extra reward once a session while offered, else close, which claims.
bool FindOfflineExtra(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindOfflineClaim(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
// Extra idle reward: its button once a session (paid with the month card, else to the secret
// shop), then close.
bool FindOfflineAdReward(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindCloseOfflineAd(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
// Main screen: the blessing button, and again once a blessing ended that can be taken again.
bool FindOpenAdBuffer(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
// Blessings: each free one, the first pack once, one for gems a session, the VIP popup once, close.
bool FindFreeBlessing(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindBuyBlessingPack(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindGemBlessing(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindOpenAdVip(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindCloseAdBuffer(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindCloseAdVip(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);

// The summary's idle field: <gold>/<items> claimed through the idle reward window this run.
std::string ClaimedField();

}  // namespace Ostrand::App::Idle
