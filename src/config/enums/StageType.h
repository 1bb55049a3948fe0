/*
 * Numbers the stage kinds from 0 to 4.
 */
#pragma once

#include "config/EnumTraits.h"

namespace Cfg
{

// The five stage kinds.
#define CFG_STAGE_TYPE_MEMBERS(X) \
    X(Main, 0)                    \
    X(Gem, 1)                     \
    X(Coin, 2)                    \
    X(Relic, 3)                   \
    X(Trait, 4)
// TaskActionTypeExt adds this number to a multiple of 100, so it must stay below 100.
CFG_ENUM(StageType, CFG_STAGE_TYPE_MEMBERS)
#undef CFG_STAGE_TYPE_MEMBERS

}  // namespace Cfg
