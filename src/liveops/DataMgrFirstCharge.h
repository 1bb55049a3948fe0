#pragma once

#include "core/data/DataMgrFamily.h"

namespace Ostrand::Game
{

// First-charge gifts: a gift bought once pays one reward list per day change reached. A part of
// DataMgr.
class DataMgrFirstCharge : public DataMgrFamily
{
public:
    static constexpr const char* UICommGetName = "Ostrand.UI.UICommGet";
    static constexpr const char* UIFirstChargeName = "Ostrand.UI.UIFirstCharge";

    void InitFirstCharge();
    void SetFirstChrageInitialData();
    // Pays out the next day of an owned gift; the count grows past the last day, paying nothing.
    void TrySendFirstChargeDailyRewards(int giftId);
    // Pays out the next day of every owned first-charge gift, in table order.
    void SendAllFirstChargeDailyRewards();
    // The gift has paid out at least `day` days.
    bool DailyRewardsHasGot(int giftId, int day) const;
    // Queues the gift window of the first open gift the player does not hold.
    void TryPopUpFirstChargeGift();
};

}  // namespace Ostrand::Game
