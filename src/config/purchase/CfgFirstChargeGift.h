#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"

namespace Cfg::Purchase
{

// A gift bought once that pays a reward list on each of several days. Holds only its key field yet: the rest
// of the record is defined with its schema.
struct CfgFirstChargeGift : ConfigRecord<CfgFirstChargeGift, "Purchase.CfgFirstChargeGift">
{
    std::int32_t Id = 0;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
    }
};

struct TbFirstChargeGift final
    : MapTable<TbFirstChargeGift, CfgFirstChargeGift, &CfgFirstChargeGift::Id, "Purchase.TbFirstChargeGift">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Purchase
