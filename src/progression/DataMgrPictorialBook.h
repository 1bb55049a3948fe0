#pragma once

#include "core/data/DataMgrFamily.h"
#include "progression/StatsMap.h"

namespace Ostrand::Game
{

// The collection book. A part of DataMgr.
class DataMgrPictorialBook : public DataMgrFamily
{
public:
    void InitPictorialBook();
    void SetPictorialBookInitialData();

    // Stat caches of the final stats: the book's ratios (CHD added flat) and flat amounts by stat.
    StatsMap PictorialBookRatioStats;
    StatsMap PictorialBookValueStats;
};

}  // namespace Ostrand::Game
