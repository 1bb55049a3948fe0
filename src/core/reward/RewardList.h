#pragma once

#include "config/global/CfgProps.h"
#include "platform/BigInteger.h"

#include <utility>
#include <vector>

namespace Ostrand::Game
{

// What a reward window lists: a props row and the amount granted of it.
using RewardList = std::vector<std::pair<const Cfg::Global::CfgProps*, Platform::BigInteger>>;

}  // namespace Ostrand::Game
