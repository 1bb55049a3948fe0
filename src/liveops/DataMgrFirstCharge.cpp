#include "liveops/DataMgrFirstCharge.h"

namespace Ostrand::Game
{

void DataMgrFirstCharge::InitFirstCharge() {}

void DataMgrFirstCharge::SetFirstChrageInitialData() {}

}  // namespace Ostrand::Game
