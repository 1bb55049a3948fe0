// The player's moves in the activity hub and its windows (diary, grow-up, total recharge, market
// entry), the seven-day login gift and the bomb task's progress window.
#pragma once

#include "app/MoveTable.h"

namespace Ostrand::App::Activity
{

// Main screen (tab bar on top): the activity button every few game minutes, while it shows.
bool FindOpenActivity(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
// Hub: each shown entry once an opening (diary, grow-up, total recharge), the market once a
// session; then the close button.
bool FindHubEntry(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindHubMarket(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindHubClose(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
// Diary: a claimable task, claim all, a reached chest, the ad cover of the day's last task once a
// day; then close.
bool FindDiaryClaim(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindDiaryClaimAll(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindDiaryChest(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindDiaryAdCover(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindDiaryClose(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
// Grow-up: the claimable task, the ad cover once a session; then close.
bool FindGrowUpClaim(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindGrowUpAdCover(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindGrowUpClose(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
// Total recharge: the free item of the day.
bool FindRechargeFreeItem(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
// Login gift: close once its claim has run.
bool FindDailyClose(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
// Bomb task: a passed, unclaimed milestone while scissors are held; else close.
bool FindBoomMilestone(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindBoomClose(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);

}  // namespace Ostrand::App::Activity
