#pragma once

#include "config/EnumTraits.h"

namespace Cfg
{

// How a shop item is paid.
#define CFG_SHOP_BUY_TYPE_MEMBERS(X) \
    X(Prop, 1)                       \
    X(Free, 2)                       \
    X(Ad, 3)                         \
    X(Iap, 4)
CFG_ENUM(ShopBuyType, CFG_SHOP_BUY_TYPE_MEMBERS)
#undef CFG_SHOP_BUY_TYPE_MEMBERS

}  // namespace Cfg
