#pragma once

#include "core/data/DataMgrFamily.h"
#include "progression/StatsMap.h"

namespace Ostrand::Game
{

// Traits. A part of DataMgr.
class DataMgrTrait : public DataMgrFamily
{
public:
    void InitTrait();
    void SetTraitInitialData();

    // Stat caches of the final stats: the trait slots' ratios and flat amounts, and the trait effects.
    StatsMap TraitRatioAddition;
    StatsMap TraitValueAddition;
    StatsMap TraitEffectRatioAddition;
};

}  // namespace Ostrand::Game
