#pragma once

#include "config/enums/StatsType.h"
#include "core/data/DataMgrFamily.h"
#include "platform/BigInteger.h"

namespace Ostrand::Game
{

// Base stat levels and the fight power. A part of DataMgr.
class DataMgrStats : public DataMgrFamily
{
public:
    void InitStats();
    void SetStatsInitialData();

    // Stand-in until the final stats are built: 0 for every stat.
    Platform::BigInteger GetFinalStatsValue(Cfg::StatsType type) const;
};

}  // namespace Ostrand::Game
