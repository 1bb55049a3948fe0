#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"
#include "config/battle/CyclicEntry.h"
#include "config/shared/Drops.h"
#include "config/shared/Item.h"

#include <string>
#include <vector>

namespace Cfg::Battle
{

// One level of the gem dungeon: one enemy per wave, wave w of stats EnemyStats[w] and the unit
// style EnemyStyles[w mod count], at WaveStart + w × WaveGap.
struct CfgGemStage : ConfigRecord<CfgGemStage, "Battle.CfgGemStage">
{
    std::int32_t Id = 0;
    std::int32_t SceneId = 0;
    std::vector<std::int32_t> EnemyStyles;
    std::vector<std::int32_t> EnemyStats;
    Drops ClearReward;
    std::vector<Item> ClearRewardEx;
    std::int32_t WaveStart = 0;
    std::int32_t WaveGap = 0;
    std::string Name;  // a designer's label

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
        v("SceneId", SceneId);
        v("EnemyStyles", EnemyStyles);
        v("EnemyStats", EnemyStats);
        v("ClearReward", ClearReward);
        v("ClearRewardEx", ClearRewardEx);
        v("WaveStart", WaveStart);
        v("WaveGap", WaveGap);
        v("Name", Name);
    }

    // The number of waves.
    std::int32_t WaveCount() const { return static_cast<std::int32_t>(EnemyStats.size()); }
    // The unit style of wave w; 0 without styles.
    std::int32_t StyleOfWave(std::int32_t w) const { return CyclicEntry(EnemyStyles, w); }
};

struct TbGemStage final : MapTable<TbGemStage, CfgGemStage, &CfgGemStage::Id, "Battle.TbGemStage">
{
    using MapTable::MapTable;
    static void Check(TableChecks& checks);
};

}  // namespace Cfg::Battle

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Battle::CfgGemStage)
OSTRAND_CONFIG_EXTERN_TABLE(MapTable, Cfg::Battle::TbGemStage)
