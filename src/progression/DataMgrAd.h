#pragma once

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
};

}  // namespace Ostrand::Game
