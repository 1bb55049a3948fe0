#include "liveops/DataMgrTotalRecharge.h"

#include <algorithm>
#include <limits>

#include "platform/StandIn.h"

namespace Ostrand::Game
{

void DataMgrTotalRecharge::InitTotalRecharge()
{
    Platform::StandIn("DataMgrTotalRecharge", "InitTotalRecharge");
}

void DataMgrTotalRecharge::SetTotalRechargeInitialData()
{
    Platform::StandIn("DataMgrTotalRecharge", "SetTotalRechargeInitialData");
}

void DataMgrTotalRecharge::DailyCheckTotalRecharge()
{
    auto& recharge = Core().Data()->TotalRechargeData;
    if (recharge)
    {
        recharge->GotDailyFreeItem = false;
    }
    RefTotalRechargeRedPoint();
}

int DataMgrTotalRecharge::GetTotalIapNum() const
{
    const AccountData* data = Core().Data();
    if (!data || !data->ShopData || !data->ShopData->ShopIaps)
    {
        return 0;
    }
    long long total = 0;
    for (const auto& [day, paid] : *data->ShopData->ShopIaps)
    {
        total += paid;
    }
    return static_cast<int>(std::clamp<long long>(total, 0, std::numeric_limits<int>::max()));
}

void DataMgrTotalRecharge::RefTotalRechargeRedPoint()
{
    Platform::StandIn("DataMgrTotalRecharge", "RefTotalRechargeRedPoint");
}

}  // namespace Ostrand::Game
