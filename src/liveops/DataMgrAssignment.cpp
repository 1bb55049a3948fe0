#include "liveops/DataMgrAssignment.h"

#include "platform/StandIn.h"

namespace Ostrand::Game
{

void DataMgrAssignment::SetAssignmentInitialData()
{
    Platform::StandIn("DataMgrAssignment", "SetAssignmentInitialData");
}

}  // namespace Ostrand::Game
