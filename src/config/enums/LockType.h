#pragma once

#include "config/EnumTraits.h"

namespace Cfg
{

// How a locked collection item is unlocked: not locked, by watching an ad, by payment, by a package.
#define CFG_LOCK_TYPE_MEMBERS(X) \
    X(None, 0)                   \
    X(Ad, 1)                     \
    X(Pay, 2)                    \
    X(Package, 3)
CFG_ENUM(LockType, CFG_LOCK_TYPE_MEMBERS)
#undef CFG_LOCK_TYPE_MEMBERS

}  // namespace Cfg
