#include "progression/DataMgrPlayerDeco.h"

namespace Ostrand::Game
{

void DataMgrPlayerDeco::InitPlayerDeco() {}

void DataMgrPlayerDeco::SetPlayerDecoInitialData() {}

}  // namespace Ostrand::Game
