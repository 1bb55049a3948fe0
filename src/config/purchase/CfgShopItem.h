#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"

namespace Cfg::Purchase
{

// One offer. Holds only its key field yet: the rest of the record is defined with its schema.
struct CfgShopItem : ConfigRecord<CfgShopItem, "Purchase.CfgShopItem">
{
    std::int32_t Id = 0;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
    }
};

struct TbShopItem final : MapTable<TbShopItem, CfgShopItem, &CfgShopItem::Id, "Purchase.TbShopItem">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Purchase
