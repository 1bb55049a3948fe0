#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"
#include "config/enums/SystemUnLockType.h"
#include "config/shared/Item.h"

#include <vector>

namespace Cfg::Purchase
{

// A gift bought once that pays one reward list a day; Id is also the gift's props id.
struct CfgFirstChargeGift : ConfigRecord<CfgFirstChargeGift, "Purchase.CfgFirstChargeGift">
{
    std::int32_t Id = 0;
    std::int32_t ShopItemId = 0;
    SystemUnLockType SystemType{};                // unlocked before the gift's offer pops up
    std::vector<std::vector<Item>> DailyRewards;  // the n-th payout grants the n-th list
    std::int32_t RewardsTitle = 0;                // text id

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
        v("ShopItemId", ShopItemId);
        v("SystemType", SystemType);
        v("DailyRewards", DailyRewards);
        v("RewardsTitle", RewardsTitle);
    }
};

struct TbFirstChargeGift final
    : MapTable<TbFirstChargeGift, CfgFirstChargeGift, &CfgFirstChargeGift::Id, "Purchase.TbFirstChargeGift">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Purchase

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Purchase::CfgFirstChargeGift)
OSTRAND_CONFIG_EXTERN_TABLE(MapTable, Cfg::Purchase::TbFirstChargeGift)
