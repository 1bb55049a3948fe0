#pragma once

#include "config/enums/AdType.h"
#include "config/output/CfgAdConfig.h"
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

    // Stand-ins until the ad bookkeeping is built. GetAd: the configuration of the type with the
    // counts stored in the record, ready at once (nextTime 0); false without a configuration.
    bool GetAd(Cfg::AdType adType, const Cfg::Output::CfgAdConfig*& cfg, int& dayCnt, int& totalCnt,
               int& nextTime) const;
    // Counts one view today and ever and marks the record changed; false without a configuration.
    bool AddAdCount(Cfg::AdType adType, bool isFree);
    // Whether the remove-ads offer (the special-page shop item carrying the RemoveAd prop) was bought.
    bool CheckShopRemoveAd() const;
};

}  // namespace Ostrand::Game
