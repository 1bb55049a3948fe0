#include "minigames/DataMgrGameMarket.h"

namespace Ostrand::Game
{

void DataMgrGameMarket::InitGameMarket() {}

void DataMgrGameMarket::SetGameMarketInitialData() {}

}  // namespace Ostrand::Game
