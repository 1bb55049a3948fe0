#pragma once

#include "config/EnumTraits.h"

namespace Cfg
{

// The purchase-limit period of a shop item.
#define CFG_SHOP_LIMIT_TYPE_MEMBERS(X) \
    X(None, 0)                         \
    X(Day, 1)                          \
    X(Week, 2)                         \
    X(Month, 3)                        \
    X(Forever, 4)                      \
    X(RankActivityLimit, 5)
CFG_ENUM(ShopLimitType, CFG_SHOP_LIMIT_TYPE_MEMBERS)
#undef CFG_SHOP_LIMIT_TYPE_MEMBERS

}  // namespace Cfg
