#include "progression/DataMgrStage.h"

#include "platform/StandIn.h"

namespace Ostrand::Game
{

void DataMgrStage::InitStage()
{
    Platform::StandIn("DataMgrStage", "InitStage");
}

}  // namespace Ostrand::Game
