#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"

namespace Cfg::Battle
{

// A set of base stats for enemies. Holds only its key field yet: the rest of the record is defined with its
// schema.
struct CfgEnemyStats : ConfigRecord<CfgEnemyStats, "Battle.CfgEnemyStats">
{
    std::int32_t Id = 0;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
    }
};

struct TbEnemyStats final : MapTable<TbEnemyStats, CfgEnemyStats, &CfgEnemyStats::Id, "Battle.TbEnemyStats">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Battle
