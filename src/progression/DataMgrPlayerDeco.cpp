#include "progression/DataMgrPlayerDeco.h"

#include "platform/StandIn.h"

namespace Ostrand::Game
{

void DataMgrPlayerDeco::InitPlayerDeco()
{
    Platform::StandIn("DataMgrPlayerDeco", "InitPlayerDeco");
}

void DataMgrPlayerDeco::SetPlayerDecoInitialData()
{
    Platform::StandIn("DataMgrPlayerDeco", "SetPlayerDecoInitialData");
}

}  // namespace Ostrand::Game
