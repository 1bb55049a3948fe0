#include "liveops/DataMgrAssignment.h"

namespace Ostrand::Game
{

void DataMgrAssignment::SetAssignmentInitialData() {}

}  // namespace Ostrand::Game
