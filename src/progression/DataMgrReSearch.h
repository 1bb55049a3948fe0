#pragma once

#include "core/data/DataMgrFamily.h"
#include "progression/StatsMap.h"

namespace Ostrand::Game
{

// Research nodes. A part of DataMgr.
class DataMgrReSearch : public DataMgrFamily
{
public:
    void InitReSearch();
    void SetReSearchInitialData();

    // Stat caches of the final stats: research ratios (the mine and research stats read as they are)
    // and values by stat.
    StatsMap ReSearchRatioStats;
    StatsMap ReSearchValueStats;
};

}  // namespace Ostrand::Game
