#include "liveops/DataMgrTotalRecharge.h"

#include "core/data/DataMgr.h"

namespace Ostrand::Game
{

void DataMgrTotalRecharge::InitTotalRecharge() {}

void DataMgrTotalRecharge::SetTotalRechargeInitialData() {}

void DataMgrTotalRecharge::DailyCheckTotalRecharge()
{
    auto& recharge = Mgr().Data()->TotalRechargeData;
    if (recharge)
    {
        recharge->GotDailyFreeItem = false;
    }
    RefTotalRechargeRedPoint();
}

void DataMgrTotalRecharge::RefTotalRechargeRedPoint() {}

}  // namespace Ostrand::Game
