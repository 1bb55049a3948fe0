#include "liveops/DataMgrAssignmentDaily.h"

namespace Ostrand::Game
{

void DataMgrAssignmentDaily::InitAssignmentDaily() {}

void DataMgrAssignmentDaily::SetAssignmentDailyInitialData() {}

}  // namespace Ostrand::Game
