#include "liveops/DataMgrAssignmentMineDaily.h"

#include "core/data/DataMgr.h"

namespace Ostrand::Game
{

void DataMgrAssignmentMineDaily::InitAssignmentMineDaily() {}

void DataMgrAssignmentMineDaily::SetAssignmentMineDailyInitialData() {}

void DataMgrAssignmentMineDaily::ResetAssignmentMineDaily()
{
    AccountData& data = *Mgr().Data();
    if (data.AssignmentMineDaily)
    {
        data.AssignmentMineDaily->clear();
    }
    if (data.AssignmentMineDailyReceives)
    {
        data.AssignmentMineDailyReceives->clear();
    }
}

void DataMgrAssignmentMineDaily::RefAssignmentMineDailyRedPoint() {}

}  // namespace Ostrand::Game
