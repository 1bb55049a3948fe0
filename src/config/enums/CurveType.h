#pragma once

#include "config/EnumTraits.h"

namespace Cfg
{

// Curve kinds; no table field and no rule uses them.
#define CFG_CURVE_TYPE_MEMBERS(X) \
    X(ExpA, 0)                    \
    X(ExpB, 1)                    \
    X(ExpC, 2)                    \
    X(ExpD, 3)
CFG_ENUM(CurveType, CFG_CURVE_TYPE_MEMBERS)
#undef CFG_CURVE_TYPE_MEMBERS

}  // namespace Cfg
