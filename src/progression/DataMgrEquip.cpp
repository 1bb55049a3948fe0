#include "progression/DataMgrEquip.h"

#include "platform/StandIn.h"

namespace Ostrand::Game
{

void DataMgrEquip::InitEquip()
{
    Platform::StandIn("DataMgrEquip", "InitEquip");
}

void DataMgrEquip::SetEquipInitialData()
{
    Platform::StandIn("DataMgrEquip", "SetEquipInitialData");
}

}  // namespace Ostrand::Game
