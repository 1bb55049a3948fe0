#include "minigames/DataMgrGameMarket.h"

#include "core/data/DataMgr.h"

namespace Ostrand::Game
{

void DataMgrGameMarket::InitGameMarket() {}

void DataMgrGameMarket::SetGameMarketInitialData() {}

void DataMgrGameMarket::TryRefreshMarketShopItems() {}

void DataMgrGameMarket::ResetMarketRefreshCount()
{
    auto& market = Mgr().Data()->GameMarketData;
    if (market)
    {
        market->RefreshShopCount = 0;
    }
}

}  // namespace Ostrand::Game
