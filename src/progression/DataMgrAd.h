#pragma once

#include "config/enums/AdType.h"
#include "core/data/DataMgrFamily.h"

namespace Ostrand::Game
{

// Rewarded ads: counters, timers and the ad VIP level. A part of DataMgr.
class DataMgrAd : public DataMgrFamily
{
public:
    void InitAd();
    void SetAdInitialData();
    // Forgets the watch times of the ads counted today, then today's counts.
    void DayAdReset();
    void RefAdRedPoint();
    // Counts one paid-out (or free) view of an ad type; false when none could be counted.
    bool AddAdCount(Cfg::AdType adType, bool isFree);
};

}  // namespace Ostrand::Game
