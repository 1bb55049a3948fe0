#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"
#include "config/battle/CfgUnitStyle.h"
#include "config/enums/StatsType.h"

namespace Cfg::Battle
{

// An enemy model: a look plus a per-stat multiplier in basis points.
struct CfgEnemyModel : ConfigRecord<CfgEnemyModel, "Battle.CfgEnemyModel">
{
    std::int32_t Id = 0;
    std::int32_t UnitStyle = 0;
    const CfgUnitStyle* UnitStyle_Ref = nullptr;
    OrderedMap<StatsType, std::int32_t> StatsRatio;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
        v("UnitStyle", UnitStyle, Ref<TbUnitStyle>(UnitStyle_Ref));
        v("StatsRatio", StatsRatio);
    }

    // A base stat of an enemy made from this model: value × ratio / 10000, truncated toward zero,
    // for a stat the model scales; the value itself for any other.
    BigInteger ScaleStat(StatsType type, const BigInteger& value) const;
};

struct TbEnemyModel final : MapTable<TbEnemyModel, CfgEnemyModel, &CfgEnemyModel::Id, "Battle.TbEnemyModel">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Battle

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Battle::CfgEnemyModel)
OSTRAND_CONFIG_EXTERN_TABLE(MapTable, Cfg::Battle::TbEnemyModel)
