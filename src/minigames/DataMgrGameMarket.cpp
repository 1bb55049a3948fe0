#include "minigames/DataMgrGameMarket.h"

#include "platform/StandIn.h"

namespace Ostrand::Game
{

void DataMgrGameMarket::InitGameMarket()
{
    Platform::StandIn("DataMgrGameMarket", "InitGameMarket");
}

void DataMgrGameMarket::SetGameMarketInitialData()
{
    Platform::StandIn("DataMgrGameMarket", "SetGameMarketInitialData");
}

void DataMgrGameMarket::TryRefreshMarketShopItems()
{
    Platform::StandIn("DataMgrGameMarket", "TryRefreshMarketShopItems");
}

void DataMgrGameMarket::ResetMarketRefreshCount()
{
    auto& market = Core().Data()->GameMarketData;
    if (market)
    {
        market->RefreshShopCount = 0;
    }
}

int DataMgrGameMarket::GetWorkbenchLevel(int type) const
{
    const AccountData* data = Core().Data();
    if (!data || !data->GameMarketData)
    {
        return 0;
    }
    auto it = data->GameMarketData->WorkbenchDatas.find(type);
    return it == data->GameMarketData->WorkbenchDatas.end() ? 0 : it->second.Item1;
}

}  // namespace Ostrand::Game
