#include "progression/DataMgrEquipmentEnhance.h"

namespace Ostrand::Game
{

void DataMgrEquipmentEnhance::InitEquipmentEnhance() {}

}  // namespace Ostrand::Game
