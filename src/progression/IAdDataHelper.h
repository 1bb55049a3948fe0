#pragma once

#include "config/enums/AdType.h"
#include "config/output/CfgAdConfig.h"

namespace Ostrand::Game
{

// The rewarded-ad counters as the mini-games and tasks reach them: the state of an ad placement,
// counting one view, and the daily reset.
class IAdDataHelper
{
public:
    virtual ~IAdDataHelper() = default;

    // False, with empty outputs, when no ad configuration has the placement.
    virtual bool GetAd(Cfg::AdType adType, const Cfg::Output::CfgAdConfig*& cfg, int& dayCnt, int& totalCnt,
                       int& nextTime) = 0;
    // False when no ad configuration has the placement; nothing is counted then.
    virtual bool AddAdCount(Cfg::AdType adType, bool isFree) = 0;
    virtual void DayAdReset() = 0;
};

}  // namespace Ostrand::Game
