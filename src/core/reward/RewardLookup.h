#pragma once

#include "config/global/CfgProps.h"

#include <string>

namespace Ostrand::Game
{

struct AccountData;

// Lookups the reward rules share. Design data that names a missing row is logged and skipped, so one
// bad entry never stops the rest of a reward.
namespace RewardLookup
{

// The props row of an id; none, with an error naming `what`, when the props table lacks it.
const Cfg::Global::CfgProps* Props(int propsId, const std::string& what);

// True when the index is a key of any of the player's owned weapons, armors, pets or skills.
bool IsOwnedIndex(const AccountData& record, int index);

}  // namespace RewardLookup

}  // namespace Ostrand::Game
