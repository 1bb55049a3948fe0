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

}  // namespace Ostrand::Game
