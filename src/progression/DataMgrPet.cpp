#include "progression/DataMgrPet.h"

namespace Ostrand::Game
{

void DataMgrPet::InitPet() {}

void DataMgrPet::SetPetInitialData() {}

}  // namespace Ostrand::Game
