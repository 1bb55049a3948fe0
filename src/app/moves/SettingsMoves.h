// The player's moves in the settings: opened once a session by the side menu, the own card, a
// free first rename, the id copied, the vibration switch flipped and back, the run's exchange code
// redeemed and tried again, the server list opened and the current server tapped. It never logs
// out or switches server.
#pragma once

#include "app/MoveTable.h"

namespace Ostrand::App::Settings
{

// The code scripts/play gives the server's code file.
inline constexpr const char* RunExchangeCode = "OSTRAND-PLAY";

// Main screen (tab bar on top): the side menu, once a session when the settings are still to visit.
bool FindOpenMenu(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
// Side menu: the settings button.
bool FindOpenSettings(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
// Settings: one step of the visit at a time, in order.
bool FindOwnCard(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindRename(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindRenameConfirm(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindCopyId(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindSettingsTab(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindVibration(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindCodePanel(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindSendCode(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindServerList(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindCloseSettings(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
// Server list: the current server (its tip), then close.
bool FindCurrentServer(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindCloseServers(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
// Side menu, once the settings are closed: close it.
bool FindCloseMenu(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);

}  // namespace Ostrand::App::Settings
