#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"

namespace Cfg::Output
{

// One level of a summon machine. Holds only its key field yet: the rest of the record is defined with its
// schema.
struct CfgShopSummon : ConfigRecord<CfgShopSummon, "Output.CfgShopSummon">
{
    std::int32_t Level = 0;

    template <class V>
    void Visit(V& v)
    {
        v("Level", Level);
    }
};

struct TbShopSummon final
    : MapTable<TbShopSummon, CfgShopSummon, &CfgShopSummon::Level, "Output.TbShopSummon">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Output
