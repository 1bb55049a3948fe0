#include "minigames/DataMgrMine.h"

namespace Ostrand::Game
{

void DataMgrMine::InitMine() {}

void DataMgrMine::SetMineInitialData() {}

}  // namespace Ostrand::Game
