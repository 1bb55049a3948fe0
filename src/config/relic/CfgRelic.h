#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"

namespace Cfg::Relic
{

// One relic. Holds only its key field yet: the rest of the record is defined with its schema.
struct CfgRelic : ConfigRecord<CfgRelic, "Relic.CfgRelic">
{
    std::int32_t Id = 0;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
    }
};

struct TbRelic final : MapTable<TbRelic, CfgRelic, &CfgRelic::Id, "Relic.TbRelic">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Relic
