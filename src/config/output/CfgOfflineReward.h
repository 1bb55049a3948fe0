#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"

namespace Cfg::Output
{

// Idle (offline) income for a range of main stages. Holds only its key field yet: the rest of the record is
// defined with its schema.
struct CfgOfflineReward : ConfigRecord<CfgOfflineReward, "Output.CfgOfflineReward">
{
    std::int32_t Id = 0;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
    }
};

struct TbOfflineReward final
    : MapTable<TbOfflineReward, CfgOfflineReward, &CfgOfflineReward::Id, "Output.TbOfflineReward">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Output
