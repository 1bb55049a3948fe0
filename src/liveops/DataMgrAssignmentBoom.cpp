#include "liveops/DataMgrAssignmentBoom.h"

#include "core/util/TimeHelper.h"
#include "platform/StandIn.h"

namespace Ostrand::Game
{

void DataMgrAssignmentBoom::InitAssignmentBoom()
{
    Platform::StandIn("DataMgrAssignmentBoom", "InitAssignmentBoom");
}

void DataMgrAssignmentBoom::SetAssignmentBoomInitialData()
{
    Platform::StandIn("DataMgrAssignmentBoom", "SetAssignmentBoomInitialData");
}

bool DataMgrAssignmentBoom::AssignmentBoomTaskIsOpenning() const
{
    const AccountData* data = Core().Data();
    return data && data->AssignmentBoomTaskEndTime >= 0 &&
           TimeHelper::GetTimeStamp() < data->AssignmentBoomTaskEndTime;
}

}  // namespace Ostrand::Game
