#include "progression/DataMgrRelic.h"

namespace Ostrand::Game
{

void DataMgrRelic::InitRelic() {}

void DataMgrRelic::SetRelicInitialData() {}

}  // namespace Ostrand::Game
