#include "liveops/DataMgrFirstCharge.h"

#include "platform/StandIn.h"

namespace Ostrand::Game
{

void DataMgrFirstCharge::InitFirstCharge()
{
    Platform::StandIn("DataMgrFirstCharge", "InitFirstCharge");
}

void DataMgrFirstCharge::SetFirstChrageInitialData()
{
    Platform::StandIn("DataMgrFirstCharge", "SetFirstChrageInitialData");
}

void DataMgrFirstCharge::SendAllFirstChargeDailyRewards()
{
    Platform::StandIn("DataMgrFirstCharge", "SendAllFirstChargeDailyRewards");
}

void DataMgrFirstCharge::TryPopUpFirstChargeGift()
{
    Platform::StandIn("DataMgrFirstCharge", "TryPopUpFirstChargeGift");
}

}  // namespace Ostrand::Game
