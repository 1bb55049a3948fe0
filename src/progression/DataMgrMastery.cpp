#include "progression/DataMgrMastery.h"

#include "platform/StandIn.h"

namespace Ostrand::Game
{

void DataMgrMastery::InitMastery()
{
    Platform::StandIn("DataMgrMastery", "InitMastery");
}

}  // namespace Ostrand::Game
