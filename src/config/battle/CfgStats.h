#pragma once

#include "config/ConfigRecord.h"
#include "config/DualIndexTable.h"
#include "config/enums/StatsType.h"

namespace Cfg::Battle
{

// The definition of one stat. Holds only its key fields yet: the rest of the record is defined with its
// schema.
struct CfgStats : ConfigRecord<CfgStats, "Battle.CfgStats">
{
    std::int32_t Id = 0;
    Cfg::StatsType StatsType{};

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
        v("StatsType", StatsType);
    }
};

struct TbStats final
    : DualIndexTable<TbStats, CfgStats, &CfgStats::StatsType, &CfgStats::Id, "Battle.TbStats">
{
    using DualIndexTable::DualIndexTable;
};

}  // namespace Cfg::Battle
