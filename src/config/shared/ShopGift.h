#pragma once

#include "config/ConfigRecord.h"
#include "config/enums/SystemUnLockType.h"
#include "config/purchase/CfgShopItem.h"

#include <vector>

namespace Cfg
{

// A set of pop-up gift packs: shop item ids and their rows. SystemUnLockType is not read.
struct ShopGift : ConfigRecord<ShopGift, "ShopGift">
{
    Cfg::SystemUnLockType SystemUnLockType{};
    std::vector<std::int32_t> Items;
    std::vector<const Purchase::CfgShopItem*> Items_Ref;

    template <class V>
    void Visit(V& v)
    {
        v("SystemUnLockType", SystemUnLockType);
        v("Items", Items, Ref<Purchase::TbShopItem>(Items_Ref));
    }
};

}  // namespace Cfg

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::ShopGift)
