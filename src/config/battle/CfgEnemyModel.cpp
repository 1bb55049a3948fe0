/*
 * Scales enemy stats and holds the code of the record and table.
 */
#include "config/battle/CfgEnemyModel.h"

#include "config/TableCode.h"

namespace Cfg::Battle
{

BigInteger CfgEnemyModel::ScaleStat(StatsType type, const BigInteger& value) const
{
    auto ratio = StatsRatio.find(type);
    if (ratio == StatsRatio.end())
        return value;
    // Multiplies first to keep precision: 999 at ratio 15000 gives 1498, while dividing first
    // would give 0.
    return value * ratio->second / 10000;
}

}  // namespace Cfg::Battle

OSTRAND_CONFIG_RECORD_CODE(Cfg::Battle::CfgEnemyModel)
OSTRAND_CONFIG_TABLE_CODE(MapTable, Battle, TbEnemyModel)
