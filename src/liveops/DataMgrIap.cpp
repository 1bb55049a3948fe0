#include "liveops/DataMgrIap.h"

namespace Ostrand::Game
{

void DataMgrIap::tqSdkCheckBill() {}

Platform::Task<bool> DataMgrIap::loginCheckIap()
{
    co_return false;
}

}  // namespace Ostrand::Game
