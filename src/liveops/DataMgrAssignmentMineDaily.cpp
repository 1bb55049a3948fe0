#include "liveops/DataMgrAssignmentMineDaily.h"

namespace Ostrand::Game
{

void DataMgrAssignmentMineDaily::InitAssignmentMineDaily() {}

void DataMgrAssignmentMineDaily::SetAssignmentMineDailyInitialData() {}

}  // namespace Ostrand::Game
