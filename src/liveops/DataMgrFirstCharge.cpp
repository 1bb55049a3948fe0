#include "liveops/DataMgrFirstCharge.h"

namespace Ostrand::Game
{

void DataMgrFirstCharge::InitFirstCharge() {}

void DataMgrFirstCharge::SetFirstChrageInitialData() {}

void DataMgrFirstCharge::SendAllFirstChargeDailyRewards() {}

void DataMgrFirstCharge::TryPopUpFirstChargeGift() {}

}  // namespace Ostrand::Game
