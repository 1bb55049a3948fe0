#include "progression/DataMgrEquip.h"

namespace Ostrand::Game
{

void DataMgrEquip::InitEquip() {}

void DataMgrEquip::SetEquipInitialData() {}

}  // namespace Ostrand::Game
