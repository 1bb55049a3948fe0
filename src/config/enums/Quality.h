#pragma once

#include "config/EnumTraits.h"

namespace Cfg
{

// The grade letter of a leader and of a trait entry.
#define CFG_QUALITY_MEMBERS(X) \
    X(None, 0)                 \
    X(F, 1)                    \
    X(E, 2)                    \
    X(D, 3)                    \
    X(C, 4)                    \
    X(B, 5)                    \
    X(A, 6)                    \
    X(S, 7)                    \
    X(SS, 8)
CFG_ENUM(Quality, CFG_QUALITY_MEMBERS)
#undef CFG_QUALITY_MEMBERS

}  // namespace Cfg
