#pragma once

#include "config/ConfigRecord.h"
#include "config/OneRowTable.h"
#include "config/shared/Interval.h"

#include <vector>

namespace Cfg::Battle
{

// The settings of the trait dungeon, an endless boss run scored by the waves it reaches: wave w is
// the boss of style BossStyle with stats StatsIds[w]. The reward lists hold one row per number of
// waves reached; their inner lists go by rarity (index = RarityType number - 1).
struct CfgTraitStage : ConfigRecord<CfgTraitStage, "Battle.CfgTraitStage">
{
    std::int32_t LimitTime = 0;  // seconds
    std::int32_t SceneId = 0;
    std::int32_t WaveStart = 0;
    std::int32_t BossStyle = 0;
    float SleepTime = 0;  // seconds until the boss acts, the last TransTime of them waking
    float TransTime = 0;
    std::int32_t DropPropsId = 0;
    std::vector<std::int32_t> StatsIds;
    std::vector<BigInteger> DropCoins;
    std::vector<std::vector<std::int32_t>> DropTypeCount;
    std::vector<std::vector<Interval>> DropNumRange;

    template <class V>
    void Visit(V& v)
    {
        v("LimitTime", LimitTime);
        v("SceneId", SceneId);
        v("WaveStart", WaveStart);
        v("BossStyle", BossStyle);
        v("SleepTime", SleepTime);
        v("TransTime", TransTime);
        v("DropPropsId", DropPropsId);
        v("StatsIds", StatsIds);
        v("DropCoins", DropCoins);
        v("DropTypeCount", DropTypeCount);
        v("DropNumRange", DropNumRange);
    }
};

struct TbTraitStage final : OneRowTable<TbTraitStage, CfgTraitStage, "Battle.TbTraitStage">
{
    using OneRowTable::OneRowTable;
    static void Check(TableChecks& checks);
};

}  // namespace Cfg::Battle

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Battle::CfgTraitStage)
OSTRAND_CONFIG_EXTERN_TABLE(OneRowTable, Cfg::Battle::TbTraitStage)
