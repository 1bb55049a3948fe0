#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"

namespace Cfg::Purchase
{

// The look of a package offer. Holds only its key field yet: the rest of the record is defined with its
// schema.
struct CfgShopItemStyle : ConfigRecord<CfgShopItemStyle, "Purchase.CfgShopItemStyle">
{
    std::int32_t Id = 0;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
    }
};

struct TbShopItemStyle final
    : MapTable<TbShopItemStyle, CfgShopItemStyle, &CfgShopItemStyle::Id, "Purchase.TbShopItemStyle">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Purchase
