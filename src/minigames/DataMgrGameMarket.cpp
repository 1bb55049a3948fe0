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

int DataMgrGameMarket::GetWorkbenchLevel(int type) const
{
    const AccountData* data = Mgr().Data();
    if (!data || !data->GameMarketData)
    {
        return 0;
    }
    auto it = data->GameMarketData->WorkbenchDatas.find(type);
    return it == data->GameMarketData->WorkbenchDatas.end() ? 0 : it->second.Item1;
}

}  // namespace Ostrand::Game
