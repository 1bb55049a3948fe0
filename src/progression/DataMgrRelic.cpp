#include "progression/DataMgrRelic.h"

#include "platform/StandIn.h"

namespace Ostrand::Game
{

void DataMgrRelic::InitRelic()
{
    Platform::StandIn("DataMgrRelic", "InitRelic");
}

void DataMgrRelic::SetRelicInitialData()
{
    Platform::StandIn("DataMgrRelic", "SetRelicInitialData");
}

}  // namespace Ostrand::Game
