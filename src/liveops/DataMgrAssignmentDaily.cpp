#include "liveops/DataMgrAssignmentDaily.h"

#include "platform/StandIn.h"

namespace Ostrand::Game
{

void DataMgrAssignmentDaily::InitAssignmentDaily()
{
    Platform::StandIn("DataMgrAssignmentDaily", "InitAssignmentDaily");
}

void DataMgrAssignmentDaily::SetAssignmentDailyInitialData()
{
    Platform::StandIn("DataMgrAssignmentDaily", "SetAssignmentDailyInitialData");
}

void DataMgrAssignmentDaily::ResetAssignmentDaily()
{
    AccountData& data = *Core().Data();
    if (data.AssignmentDaily)
    {
        data.AssignmentDaily->clear();
    }
    if (data.AssignmentDailyReceives)
    {
        data.AssignmentDailyReceives->clear();
    }
}

void DataMgrAssignmentDaily::RefAssignmentDailyRedPoint()
{
    Platform::StandIn("DataMgrAssignmentDaily", "RefAssignmentDailyRedPoint");
}

}  // namespace Ostrand::Game
