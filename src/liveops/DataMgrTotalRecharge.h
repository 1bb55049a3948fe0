#pragma once

#include <cstdint>
#include <string>

#include "core/data/DataMgrFamily.h"
#include "core/events/GuideTaskEvents.h"

namespace Ostrand::Game
{

// The cumulative-recharge activity: tiers by the money ever paid, granted once each by claim or by
// mail after the end, and a free item a day while it runs. A part of DataMgr.
class DataMgrTotalRecharge : public DataMgrFamily
{
public:
    static constexpr int ReissueMailTextId = 970013;
    static constexpr std::int64_t ReissueMailSeconds = 31536000;

    void InitTotalRecharge();
    void SetTotalRechargeInitialData();
    void OnTotalRechargeMgrHandleMessage(const SystemUnLockChange& message);
    // Starts the activity once its feature is unlocked.
    void CheckStartActivityTotalRecharge();
    // After the end: mails the reached tiers not granted yet, once.
    void CheckReissueTotalRecharge();
    std::int64_t GetActivityTotalRechargeEndTimeStamp() const;
    // The money ever paid: the sum of the day totals of the shop record.
    int GetTotalIapNum() const;
    bool IsReceivedTotalRechargeRewards(int threshold) const;
    static std::string GetTotalRechargeRewardsRedDotName(int threshold);
    void ReceiveTotalRechargeRewards(int threshold);
    void GetTotalRechargeFreeItem();
    // The daily free item of the cumulative purchase may be taken again.
    void DailyCheckTotalRecharge();
    void InitTotalRechargeRedDots();
    void RefreshTotalRechargeRedDots();

private:
    bool IsRunning() const;

    bool m_ListensToUnlocks = false;
};

}  // namespace Ostrand::Game
