// The player's moves in the daily tasks and the mail: the daily tasks from the book hub (each
// claimable task claimed, ad rows through the ad prompt, a card row without the card once a session
// to the secret shop's card page), the mine's tasks from the mine's quest button, and in the mail one
// mail read, each takeable mail taken (the ad mail through the prompt), claim-all, the delete of
// the claimed ones.
#pragma once

#include "../MoveTable.h"

namespace Ostrand::App::TaskMail
{

// The main screen's daily task button while a daily task waits for its claim.
bool FindOpenDailyTasks(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
// The book hub (a stand-in here) opens its first page, the daily tasks.
bool FindBookHubTasks(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
// A claim button of a claimable task, in either task window; a card row without the card once.
bool FindClaimTask(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
// The task window's close once nothing is left to claim (the book hub goes with the daily tasks).
bool FindCloseTasks(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
// The mine's quest button while a mine task waits for its claim, once a mine visit.
bool FindOpenMineTasks(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);

// The main screen's menu (the way to the mail: the main screen's own mail button stays hidden)
// while a mail can be taken or deleted, once a while; then the menu's mail entry.
bool FindOpenMenuForMail(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindOpenMail(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
// A mail with a text not read yet this session: its read button.
bool FindReadMail(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
// The detail's claim while it shows, else its close.
bool FindDetailClaim(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
// A takeable mail's claim or ad button.
bool FindTakeMail(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
// Claim-all while a plain mail is takeable; the delete while a claimed mail is listed; then close
// (the menu goes with the mail when it was opened for it).
bool FindClaimAllMail(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindDeleteReadMail(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindCloseMail(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);

}  // namespace Ostrand::App::TaskMail
