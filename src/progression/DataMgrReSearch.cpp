#include "progression/DataMgrReSearch.h"

#include "platform/StandIn.h"

namespace Ostrand::Game
{

void DataMgrReSearch::InitReSearch()
{
    Platform::StandIn("DataMgrReSearch", "InitReSearch");
}

void DataMgrReSearch::SetReSearchInitialData()
{
    Platform::StandIn("DataMgrReSearch", "SetReSearchInitialData");
}

}  // namespace Ostrand::Game
