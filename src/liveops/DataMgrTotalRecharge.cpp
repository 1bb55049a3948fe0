#include "liveops/DataMgrTotalRecharge.h"

namespace Ostrand::Game
{

void DataMgrTotalRecharge::InitTotalRecharge() {}

void DataMgrTotalRecharge::SetTotalRechargeInitialData() {}

}  // namespace Ostrand::Game
