#pragma once

#include "config/EnumTraits.h"

namespace Cfg
{

// How a chest or roll entry gives its reward.
#define CFG_ROLL_TYPE_MEMBERS(X) \
    X(None, 0)                   \
    X(AlreadyGot, 1)             \
    X(Drop, 2)                   \
    X(DropRand, 3)
CFG_ENUM(RollType, CFG_ROLL_TYPE_MEMBERS)
#undef CFG_ROLL_TYPE_MEMBERS

}  // namespace Cfg
