#pragma once

#include "core/data/DataMgrFamily.h"

namespace Ostrand::Game
{

// The cumulative-recharge activity. A part of DataMgr.
class DataMgrTotalRecharge : public DataMgrFamily
{
public:
    void InitTotalRecharge();
    void SetTotalRechargeInitialData();
    // The daily free item of the cumulative purchase may be taken again.
    void DailyCheckTotalRecharge();
    void RefTotalRechargeRedPoint();
    // The money ever paid: the sum of the day totals of the shop record.
    int GetTotalIapNum() const;
};

}  // namespace Ostrand::Game
