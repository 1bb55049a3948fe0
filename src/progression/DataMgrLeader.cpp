#include "progression/DataMgrLeader.h"

#include "platform/StandIn.h"

namespace Ostrand::Game
{

void DataMgrLeader::InitLeader()
{
    Platform::StandIn("DataMgrLeader", "InitLeader");
}

void DataMgrLeader::SetLeaderInitialData()
{
    Platform::StandIn("DataMgrLeader", "SetLeaderInitialData");
}

}  // namespace Ostrand::Game
