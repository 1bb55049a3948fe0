#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"
#include "config/shared/Interval.h"

namespace Cfg::Pet
{

// The shard price of one band of levels, shared by weapons, armors, skills and pets. Rising from
// level L takes the first band, in Id order, that holds L + 1.
struct CfgShardsUpgrade : ConfigRecord<CfgShardsUpgrade, "Pet.CfgShardsUpgrade">
{
    std::int32_t Id = 0;
    Interval LevelRange;    // the target levels Min <= L < Max
    std::int32_t Cost = 0;  // shards per level of the band

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
        v("LevelRange", LevelRange);
        v("Cost", Cost);
    }
};

struct TbShardsUpgrade final
    : MapTable<TbShardsUpgrade, CfgShardsUpgrade, &CfgShardsUpgrade::Id, "Pet.TbShardsUpgrade">
{
    using MapTable::MapTable;
    static void Check(TableChecks& checks);
};

}  // namespace Cfg::Pet

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Pet::CfgShardsUpgrade)
OSTRAND_CONFIG_EXTERN_TABLE(MapTable, Cfg::Pet::TbShardsUpgrade)
