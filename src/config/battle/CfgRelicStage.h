#pragma once

#include "config/ConfigRecord.h"
#include "config/OneRowTable.h"
#include "config/battle/CyclicEntry.h"
#include "config/global/CfgProps.h"

#include <vector>

namespace Cfg::Battle
{

// The settings of the relic dungeon, shared by its levels 1, 2, 3 ... Every wave of level n has a
// building of model BuildingModels[n mod count] and EnemyCount escorts drawn from EnemyModels, all
// of the stats row StartStatsId + n - 1; the scene is SceneIds[n mod count], the reward Drops[n - 1]
// of DropPropsId.
struct CfgRelicStage : ConfigRecord<CfgRelicStage, "Battle.CfgRelicStage">
{
    std::int32_t LimitTime = 0;  // seconds
    std::vector<std::int32_t> SceneIds;
    std::int32_t WaveCount = 0;
    std::int32_t WaveStart = 0;
    std::int32_t WaveGap = 0;
    std::vector<std::int32_t> BuildingModels;
    std::vector<std::int32_t> EnemyModels;
    std::int32_t EnemyCount = 0;
    std::int32_t StartStatsId = 0;
    std::int32_t DropPropsId = 0;
    const Global::CfgProps* DropPropsId_Ref = nullptr;
    std::vector<BigInteger> Drops;

    template <class V>
    void Visit(V& v)
    {
        v("LimitTime", LimitTime);
        v("SceneIds", SceneIds);
        v("WaveCount", WaveCount);
        v("WaveStart", WaveStart);
        v("WaveGap", WaveGap);
        v("BuildingModels", BuildingModels);
        v("EnemyModels", EnemyModels);
        v("EnemyCount", EnemyCount);
        v("StartStatsId", StartStatsId);
        v("DropPropsId", DropPropsId, Ref<Global::TbProps>(DropPropsId_Ref));
        v("Drops", Drops);
    }

    // What level n reads; 0 for a list without entries.
    std::int32_t SceneIdOfLevel(std::int32_t n) const { return CyclicEntry(SceneIds, n); }
    std::int32_t BuildingModelOfLevel(std::int32_t n) const { return CyclicEntry(BuildingModels, n); }
    std::int32_t StatsIdOfLevel(std::int32_t n) const { return StartStatsId + n - 1; }
    // The amount granted for clearing level n; 0 for a level beyond Drops.
    BigInteger DropsOfLevel(std::int32_t n) const
    {
        return n >= 1 && static_cast<std::size_t>(n) <= Drops.size() ? Drops[static_cast<std::size_t>(n) - 1]
                                                                     : BigInteger();
    }
};

struct TbRelicStage final : OneRowTable<TbRelicStage, CfgRelicStage, "Battle.TbRelicStage">
{
    using OneRowTable::OneRowTable;
    static void Check(TableChecks& checks);
};

}  // namespace Cfg::Battle

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Battle::CfgRelicStage)
OSTRAND_CONFIG_EXTERN_TABLE(OneRowTable, Cfg::Battle::TbRelicStage)
