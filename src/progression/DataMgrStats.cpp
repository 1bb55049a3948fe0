#include "progression/DataMgrStats.h"

namespace Ostrand::Game
{

void DataMgrStats::InitStats() {}

void DataMgrStats::SetStatsInitialData() {}

}  // namespace Ostrand::Game
