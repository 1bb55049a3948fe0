#include "progression/DataMgrStats.h"

#include "platform/StandIn.h"

namespace Ostrand::Game
{

void DataMgrStats::InitStats()
{
    Platform::StandIn("DataMgrStats", "InitStats");
}

void DataMgrStats::SetStatsInitialData()
{
    Platform::StandIn("DataMgrStats", "SetStatsInitialData");
}

Platform::BigInteger DataMgrStats::GetFinalStatsValue(Cfg::StatsType) const
{
    Platform::StandIn("DataMgrStats", "GetFinalStatsValue");
    return Platform::BigInteger();
}

}  // namespace Ostrand::Game
