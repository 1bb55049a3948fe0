/*
 * Numbers the pages from 0 to 10.
 */
#pragma once

#include "config/EnumTraits.h"

namespace Cfg
{

// The shop page an item shows on.
#define CFG_SHOP_ITEM_PAGE_MEMBERS(X) \
    X(Package, 0)                     \
    X(Daily, 1)                       \
    X(Weekly, 2)                      \
    X(Special, 3)                     \
    X(Purchase, 4)                    \
    X(Unlock, 5)                      \
    X(Pass, 6)                        \
    X(StarAsh, 7)                     \
    X(RankActivityGift, 8)            \
    X(SecretShop, 9)                  \
    X(FirstCharge, 10)
// Zero is Package, so an unset page reads as that one. The page is separate from ShopLimitType:
// Special is 3 here, while 3 there is Month.
CFG_ENUM(ShopItemPage, CFG_SHOP_ITEM_PAGE_MEMBERS)
#undef CFG_SHOP_ITEM_PAGE_MEMBERS

}  // namespace Cfg
