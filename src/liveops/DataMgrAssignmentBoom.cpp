#include "liveops/DataMgrAssignmentBoom.h"

namespace Ostrand::Game
{

void DataMgrAssignmentBoom::InitAssignmentBoom() {}

void DataMgrAssignmentBoom::SetAssignmentBoomInitialData() {}

}  // namespace Ostrand::Game
