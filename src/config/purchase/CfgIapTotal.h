#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"

namespace Cfg::Purchase
{

// A milestone of counted purchase days. Holds only its key field yet: the rest of the record is defined with
// its schema.
struct CfgIapTotal : ConfigRecord<CfgIapTotal, "Purchase.CfgIapTotal">
{
    std::int32_t Day = 0;

    template <class V>
    void Visit(V& v)
    {
        v("Day", Day);
    }
};

struct TbIapTotal final : MapTable<TbIapTotal, CfgIapTotal, &CfgIapTotal::Day, "Purchase.TbIapTotal">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Purchase
