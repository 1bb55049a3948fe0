// The player's moves in the secret shop and the first-charge gift, and their openers on the main
// screen.
#pragma once

#include "app/MoveTable.h"

namespace Ostrand::App::SecretShop
{

// Main screen (played while the tab bar is on top): the secret-shop button once a session, once it
// shows.
bool FindOpenSecretShop(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
// Day page: the free daily gift, the seven-day pack once, a free day pack.
bool FindFreeGift(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindBuySevenDayPack(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindClaimDayPack(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
// Card page: the week card once, then its daily reward.
bool FindBuyWeekCard(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindWeekCardReward(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
// Paying-days page: a reached step.
bool FindPayingDayStep(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
// Each page once an opening: cards, then paying days, then back to the day page.
bool FindSecretTab(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
// Main screen (tab bar on top): the chapter-gift button while a reached milestone waits.
bool FindOpenChapterGift(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
// Chapter gifts: each reached milestone of the shown chapter claimed.
bool FindChapterMilestone(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
// First-charge gift: tier 0 bought once.
bool FindBuyFirstCharge(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);

}  // namespace Ostrand::App::SecretShop
