#include "liveops/DataMgrIap.h"

#include "platform/StandIn.h"

namespace Ostrand::Game
{

void DataMgrIap::tqSdkCheckBill()
{
    Platform::StandIn("DataMgrIap", "tqSdkCheckBill");
}

Platform::Task<bool> DataMgrIap::loginCheckIap()
{
    Platform::StandIn("DataMgrIap", "loginCheckIap");
    co_return false;
}

}  // namespace Ostrand::Game
