/*
 * Numbers the tiers upwards from None.
 */
#pragma once

#include "config/EnumTraits.h"

namespace Cfg
{

// The pass-card tiers.
#define CFG_PASS_CARD_TYPE_MEMBERS(X) \
    X(None, 0)                        \
    X(High, 1)                        \
    X(Plus, 2)
// A zeroed value is None, and a larger number is a later tier.
CFG_ENUM(PassCardType, CFG_PASS_CARD_TYPE_MEMBERS)
#undef CFG_PASS_CARD_TYPE_MEMBERS

}  // namespace Cfg
