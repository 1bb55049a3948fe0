#include "progression/DataMgrEquipmentEnhance.h"

#include "platform/StandIn.h"

namespace Ostrand::Game
{

void DataMgrEquipmentEnhance::InitEquipmentEnhance()
{
    Platform::StandIn("DataMgrEquipmentEnhance", "InitEquipmentEnhance");
}

}  // namespace Ostrand::Game
