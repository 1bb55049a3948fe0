#include "config/battle/CfgEnemyModel.h"

namespace Cfg::Battle
{

BigInteger CfgEnemyModel::ScaleStat(StatsType type, const BigInteger& value) const
{
    auto ratio = StatsRatio.find(type);
    if (ratio == StatsRatio.end())
        return value;
    return value * ratio->second / 10000;
}

}  // namespace Cfg::Battle
