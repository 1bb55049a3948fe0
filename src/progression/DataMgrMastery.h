#pragma once

#include "core/data/DataMgrFamily.h"
#include "progression/StatsMap.h"

namespace Ostrand::Game
{

// Mastery trees. A part of DataMgr.
class DataMgrMastery : public DataMgrFamily
{
public:
    void InitMastery();

    // Stat cache of the final stats: the mastery trees' stats (ratios, flat or read as they are).
    StatsMap MasteryCommonStats;
};

}  // namespace Ostrand::Game
