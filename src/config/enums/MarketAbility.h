/*
 * Numbers the abilities from 0 to 4 without a gap.
 */
#pragma once

#include "config/EnumTraits.h"

namespace Cfg
{

// The market mini-game's upgradable abilities.
#define CFG_MARKET_ABILITY_MEMBERS(X) \
    X(PriceRatio, 0)                  \
    X(CreateCutTime, 1)               \
    X(WorkerNum, 2)                   \
    X(ConsumerNum, 3)                 \
    X(WorkerMoveSpeed, 4)
// Zero is PriceRatio, so it cannot stand for "no ability".
CFG_ENUM(MarketAbility, CFG_MARKET_ABILITY_MEMBERS)
#undef CFG_MARKET_ABILITY_MEMBERS

}  // namespace Cfg
