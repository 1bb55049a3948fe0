#pragma once

#include "config/EnumTraits.h"

namespace Cfg
{

// What a shop item grants.
#define CFG_SHOP_ITEM_TYPE_MEMBERS(X) \
    X(Props, 0)                       \
    X(RemoveAd, 1)                    \
    X(AutoBlessing, 2)
CFG_ENUM(ShopItemType, CFG_SHOP_ITEM_TYPE_MEMBERS)
#undef CFG_SHOP_ITEM_TYPE_MEMBERS

}  // namespace Cfg
