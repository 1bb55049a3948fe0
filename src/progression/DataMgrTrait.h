#pragma once

#include "core/data/DataMgrFamily.h"
#include "core/events/PropsEvents.h"
#include "progression/StatsMap.h"

namespace Ostrand::Game
{

// Traits: the rolled slots the trait window writes, and the stat caches they feed. A part of DataMgr.
class DataMgrTrait : public DataMgrFamily
{
public:
    // Rebuilds the three caches from the slots; the trait window calls it after every change.
    void CalTraitAddition();
    void InitTrait();
    void SetTraitInitialData();
    void OnTraitHandleMessage(const PropsNumUpdateEvent& message);
    // Traits show no badge; this only reads whether the feature is open.
    void RefTraitRedPoint();

    // Stat caches of the final stats: the trait slots' ratios and flat amounts, and the trait effects.
    StatsMap TraitRatioAddition;
    StatsMap TraitValueAddition;
    StatsMap TraitEffectRatioAddition;

private:
    TraitData& Traits() const;
};

}  // namespace Ostrand::Game
