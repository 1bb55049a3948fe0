#include "progression/DataMgrOffline.h"

namespace Ostrand::Game
{

void DataMgrOffline::InitOffline() {}

void DataMgrOffline::SetOfflineInitialData() {}

}  // namespace Ostrand::Game
