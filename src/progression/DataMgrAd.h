#pragma once

#include "core/data/DataMgrFamily.h"

namespace Ostrand::Game
{

// Rewarded ads: counters, timers and the ad VIP level. A part of DataMgr.
class DataMgrAd : public DataMgrFamily<DataMgrAd>
{
public:
    void InitAd();
    void SetAdInitialData();
};

}  // namespace Ostrand::Game
