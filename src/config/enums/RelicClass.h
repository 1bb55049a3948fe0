/*
 * Numbers the relic classes from 0 to 6 without a gap.
 */
#pragma once

#include "config/EnumTraits.h"

namespace Cfg
{

// The class of a relic.
#define CFG_RELIC_CLASS_MEMBERS(X) \
    X(Stone, 0)                    \
    X(Book, 1)                     \
    X(MagicLamp, 2)                \
    X(Horn, 3)                     \
    X(Banner, 4)                   \
    X(Reel, 5)                     \
    X(Cup, 6)
// Zero is Stone, so a zeroed value cannot be told from a real class.
CFG_ENUM(RelicClass, CFG_RELIC_CLASS_MEMBERS)
#undef CFG_RELIC_CLASS_MEMBERS

}  // namespace Cfg
