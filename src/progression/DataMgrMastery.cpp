#include "progression/DataMgrMastery.h"

namespace Ostrand::Game
{

void DataMgrMastery::InitMastery() {}

}  // namespace Ostrand::Game
