#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"

namespace Cfg::Output
{

// One rewarded-ad placement. Holds only its key field yet: the rest of the record is defined with its schema.
struct CfgAdConfig : ConfigRecord<CfgAdConfig, "Output.CfgAdConfig">
{
    std::int32_t Id = 0;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
    }
};

struct TbAdConfig final : MapTable<TbAdConfig, CfgAdConfig, &CfgAdConfig::Id, "Output.TbAdConfig">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Output
