#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"
#include "config/shared/Drops.h"

#include <vector>

namespace Cfg::Purchase
{

// A milestone of counted purchase days (days with store purchases of at least 6 yuan).
struct CfgIapTotal : ConfigRecord<CfgIapTotal, "Purchase.CfgIapTotal">
{
    std::int32_t Day = 0;
    std::vector<Drops> Rewards;

    template <class V>
    void Visit(V& v)
    {
        v("Day", Day);
        v("Rewards", Rewards);
    }
};

struct TbIapTotal final : MapTable<TbIapTotal, CfgIapTotal, &CfgIapTotal::Day, "Purchase.TbIapTotal">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Purchase

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Purchase::CfgIapTotal)
OSTRAND_CONFIG_EXTERN_TABLE(MapTable, Cfg::Purchase::TbIapTotal)
