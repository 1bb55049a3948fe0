/*
 * Describes a stat set and the table that finds it by Id, with Visit passing the fields on in file
 * order.
 */
#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"
#include "config/shared/StatsValue.h"

#include <vector>

namespace Cfg::Battle
{

// A set of base stats for enemies.
struct CfgEnemyStats : ConfigRecord<CfgEnemyStats, "Battle.CfgEnemyStats">
{
    std::int32_t Id = 0;
    // May be empty; once it has an entry, Check wants one of type HP with a value above 0.
    std::vector<StatsValue> Stats;
    bool IsBoss = false;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
        v("Stats", Stats);
        v("IsBoss", IsBoss);
    }
};

struct TbEnemyStats final : MapTable<TbEnemyStats, CfgEnemyStats, &CfgEnemyStats::Id, "Battle.TbEnemyStats">
{
    using MapTable::MapTable;
    static void Check(TableChecks& checks);
};

}  // namespace Cfg::Battle

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Battle::CfgEnemyStats)
OSTRAND_CONFIG_EXTERN_TABLE(MapTable, Cfg::Battle::TbEnemyStats)
