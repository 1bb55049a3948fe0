/*
 * Describes a coin dungeon level and the table that finds it by Id. Visit passes the fields on in
 * file order, and Check tests the ids against the tables they point to.
 */
#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"
#include "config/shared/Drops.h"

#include <string>

namespace Cfg::Battle
{

// One level of the coin dungeon: one boss, whose ClearReward is granted when it dies.
struct CfgGoldStage : ConfigRecord<CfgGoldStage, "Battle.CfgGoldStage">
{
    std::int32_t Id = 0;
    std::int32_t SceneId = 0;
    // The id of a TbEnemyStats row, the same table that the gem stages draw on.
    std::int32_t BossStats = 0;
    // The id of a TbUnitStyle row, given directly and not through an enemy model.
    std::int32_t BossStyle = 0;
    // Check looks up its DropsId in TbProps.
    Drops ClearReward;
    std::int32_t WaveStart = 0;
    std::string Name;  // a designer's label

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
        v("SceneId", SceneId);
        v("BossStats", BossStats);
        v("BossStyle", BossStyle);
        v("ClearReward", ClearReward);
        v("WaveStart", WaveStart);
        v("Name", Name);
    }
};

struct TbGoldStage final : MapTable<TbGoldStage, CfgGoldStage, &CfgGoldStage::Id, "Battle.TbGoldStage">
{
    using MapTable::MapTable;
    static void Check(TableChecks& checks);
};

}  // namespace Cfg::Battle

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Battle::CfgGoldStage)
OSTRAND_CONFIG_EXTERN_TABLE(MapTable, Cfg::Battle::TbGoldStage)
