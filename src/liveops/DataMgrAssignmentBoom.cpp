#include "liveops/DataMgrAssignmentBoom.h"

#include "core/data/DataMgr.h"
#include "core/util/TimeHelper.h"

namespace Ostrand::Game
{

void DataMgrAssignmentBoom::InitAssignmentBoom() {}

void DataMgrAssignmentBoom::SetAssignmentBoomInitialData() {}

bool DataMgrAssignmentBoom::AssignmentBoomTaskIsOpenning() const
{
    const AccountData* data = Mgr().Data();
    return data && data->AssignmentBoomTaskEndTime >= 0 &&
           TimeHelper::GetTimeStamp() < data->AssignmentBoomTaskEndTime;
}

}  // namespace Ostrand::Game
