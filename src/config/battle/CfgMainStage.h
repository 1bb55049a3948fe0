/*
 * Describes a campaign stage as one record and keys the table of stages by Id. Visit hands a
 * visitor the column names and fields in a fixed order; a column that points into another table
 * also passes a Ref to the pointer kept beside it. Check is only declared here and is defined with
 * the builder's code.
 */
#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"
#include "config/battle/CfgEnemyModel.h"
#include "config/battle/CfgEnemyStats.h"
#include "config/battle/CfgScene.h"
#include "config/enums/StageDegree.h"
#include "config/shared/Drops.h"
#include "config/shared/LayerEnemies.h"

#include <string>
#include <vector>

namespace Cfg::Battle
{

// One main stage, a level of the campaign. Normal waves 0 to WaveCount - 1 take Nnumbers[i]
// enemies from layer i of Enemies; wave WaveCount is the boss. Positions are in hundredths of a
// world unit.
struct CfgMainStage : ConfigRecord<CfgMainStage, "Battle.CfgMainStage">
{
    std::int32_t Id = 0;
    std::string Name;  // a designer's label
    // The type is written with Cfg:: because the member takes the same name inside the struct.
    Cfg::StageDegree StageDegree{};
    std::int32_t Chapter = 0;
    std::int32_t Level = 0;
    // Size of one normal wave. When it is above 0 and Nnumbers has entries, Check wants it equal
    // to the sum of the positive entries: Nnumbers {3, 0, 2} goes with 5.
    std::int32_t WaveNum = 0;
    std::vector<std::int32_t> Nnumbers;
    std::vector<LayerEnemies> Enemies;
    std::int32_t BossModel = 0;
    // Null until a visitor fills it through the Ref that Visit passes with BossModel.
    const CfgEnemyModel* BossModel_Ref = nullptr;
    std::int32_t SceneId = 0;
    const CfgScene* SceneId_Ref = nullptr;
    std::int32_t EnemyBaseStats = 0;
    const CfgEnemyStats* EnemyBaseStats_Ref = nullptr;
    std::int32_t BossStats = 0;
    const CfgEnemyStats* BossStats_Ref = nullptr;
    Drops BossDrops;  // DropsId 0: none
    BigInteger CoinDrop;
    // Counts the normal waves only: 3 means waves 0, 1 and 2, then the boss as wave 3.
    std::int32_t WaveCount = 0;
    std::int32_t WaveStart = 0;
    std::int32_t WaveGap = 0;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
        v("Name", Name);
        v("StageDegree", StageDegree);
        v("Chapter", Chapter);
        v("Level", Level);
        v("WaveNum", WaveNum);
        v("Nnumbers", Nnumbers);
        v("Enemies", Enemies);
        v("BossModel", BossModel, Ref<TbEnemyModel>(BossModel_Ref));
        v("SceneId", SceneId, Ref<TbScene>(SceneId_Ref));
        v("EnemyBaseStats", EnemyBaseStats, Ref<TbEnemyStats>(EnemyBaseStats_Ref));
        v("BossStats", BossStats, Ref<TbEnemyStats>(BossStats_Ref));
        v("BossDrops", BossDrops);
        v("CoinDrop", CoinDrop);
        v("WaveCount", WaveCount);
        v("WaveStart", WaveStart);
        v("WaveGap", WaveGap);
    }
};

struct TbMainStage final : MapTable<TbMainStage, CfgMainStage, &CfgMainStage::Id, "Battle.TbMainStage">
{
    using MapTable::MapTable;
    static void Check(TableChecks& checks);
};

}  // namespace Cfg::Battle

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Battle::CfgMainStage)
OSTRAND_CONFIG_EXTERN_TABLE(MapTable, Cfg::Battle::TbMainStage)
