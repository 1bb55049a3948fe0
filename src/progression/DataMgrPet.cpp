#include "progression/DataMgrPet.h"

#include "platform/StandIn.h"

namespace Ostrand::Game
{

void DataMgrPet::InitPet()
{
    Platform::StandIn("DataMgrPet", "InitPet");
}

void DataMgrPet::SetPetInitialData()
{
    Platform::StandIn("DataMgrPet", "SetPetInitialData");
}

}  // namespace Ostrand::Game
