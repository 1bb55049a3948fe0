#include "liveops/DataMgrAssignmentDaily.h"

#include "core/data/DataMgr.h"

namespace Ostrand::Game
{

void DataMgrAssignmentDaily::InitAssignmentDaily() {}

void DataMgrAssignmentDaily::SetAssignmentDailyInitialData() {}

void DataMgrAssignmentDaily::ResetAssignmentDaily()
{
    AccountData& data = *Mgr().Data();
    if (data.AssignmentDaily)
    {
        data.AssignmentDaily->clear();
    }
    if (data.AssignmentDailyReceives)
    {
        data.AssignmentDailyReceives->clear();
    }
}

void DataMgrAssignmentDaily::RefAssignmentDailyRedPoint() {}

}  // namespace Ostrand::Game
