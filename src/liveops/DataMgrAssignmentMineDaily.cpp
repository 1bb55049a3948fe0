#include "liveops/DataMgrAssignmentMineDaily.h"

#include "platform/StandIn.h"

namespace Ostrand::Game
{

void DataMgrAssignmentMineDaily::InitAssignmentMineDaily()
{
    Platform::StandIn("DataMgrAssignmentMineDaily", "InitAssignmentMineDaily");
}

void DataMgrAssignmentMineDaily::SetAssignmentMineDailyInitialData()
{
    Platform::StandIn("DataMgrAssignmentMineDaily", "SetAssignmentMineDailyInitialData");
}

void DataMgrAssignmentMineDaily::ResetAssignmentMineDaily()
{
    AccountData& data = *Core().Data();
    if (data.AssignmentMineDaily)
    {
        data.AssignmentMineDaily->clear();
    }
    if (data.AssignmentMineDailyReceives)
    {
        data.AssignmentMineDailyReceives->clear();
    }
}

void DataMgrAssignmentMineDaily::RefAssignmentMineDailyRedPoint()
{
    Platform::StandIn("DataMgrAssignmentMineDaily", "RefAssignmentMineDailyRedPoint");
}

}  // namespace Ostrand::Game
