#pragma once

#include "core/data/DataMgrFamily.h"
#include "progression/StatsMap.h"

namespace Ostrand::Game
{

// Leaders: owned levels, the one in use and their owned effects. A part of DataMgr.
class DataMgrLeader : public DataMgrFamily
{
public:
    void InitLeader();
    void SetLeaderInitialData();

    // Stat cache of the final stats: the owned leaders' effects by stat (ratios; SD flat).
    StatsMap LeaderOwnedEffectStats;
};

}  // namespace Ostrand::Game
