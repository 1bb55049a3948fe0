#include "liveops/DataMgrTotalRecharge.h"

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

void DataMgrTotalRecharge::RefTotalRechargeRedPoint()
{
    Platform::StandIn("DataMgrTotalRecharge", "RefTotalRechargeRedPoint");
}

}  // namespace Ostrand::Game
