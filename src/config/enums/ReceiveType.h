#pragma once

#include "config/EnumTraits.h"

namespace Cfg
{

// The kinds of a shop summon button; no table field holds it.
#define CFG_RECEIVE_TYPE_MEMBERS(X) \
    X(None, 0)                      \
    X(Ad, 1)                        \
    X(Free, 2)                      \
    X(AdFree, 3)                    \
    X(Gem, 4)
CFG_ENUM(ReceiveType, CFG_RECEIVE_TYPE_MEMBERS)
#undef CFG_RECEIVE_TYPE_MEMBERS

}  // namespace Cfg
