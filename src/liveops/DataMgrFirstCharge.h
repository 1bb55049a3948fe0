#pragma once

#include "core/data/DataMgrFamily.h"

namespace Ostrand::Game
{

// First-charge gifts. A part of DataMgr.
class DataMgrFirstCharge : public DataMgrFamily
{
public:
    void InitFirstCharge();
    void SetFirstChrageInitialData();
    // Pays out the next day of every owned first-charge gift.
    void SendAllFirstChargeDailyRewards();
    // Queues the gift window of the first open gift the player does not hold.
    void TryPopUpFirstChargeGift();
};

}  // namespace Ostrand::Game
