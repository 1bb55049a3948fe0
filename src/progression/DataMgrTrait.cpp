#include "progression/DataMgrTrait.h"

#include "platform/StandIn.h"

namespace Ostrand::Game
{

void DataMgrTrait::InitTrait()
{
    Platform::StandIn("DataMgrTrait", "InitTrait");
}

void DataMgrTrait::SetTraitInitialData()
{
    Platform::StandIn("DataMgrTrait", "SetTraitInitialData");
}

}  // namespace Ostrand::Game
