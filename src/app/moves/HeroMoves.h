// The player's moves in the character hub and the leader windows: open the hub from the tab bar,
// open the leaders, feed crystals by holding the feed button (crystals from the ad when none are
// held), buy a leader the gems pay for, close the new-leader popups, then leave the hub.
#pragma once

#include <string>

#include "app/MoveTable.h"

namespace Ostrand::App::Hero
{

bool FindOpenHub(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindOpenLeaders(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindLeaveHub(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindFeedHold(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindCrystalAd(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindPickLeader(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindBuyLeader(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindCloseLeaders(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindCloseNewLeader(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindCloseNewEffect(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);

// The summary's "leader=<id>:<level>": the leader in use and its level; "0:0" without a record.
std::string LeaderField();

}  // namespace Ostrand::App::Hero
