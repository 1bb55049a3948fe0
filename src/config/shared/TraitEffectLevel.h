#pragma once

#include "config/ConfigRecord.h"
#include "config/shared/StatsValue.h"

#include <vector>

namespace Cfg
{

// The stats that a trait set grants at one level.
struct TraitEffectLevel : ConfigRecord<TraitEffectLevel, "TraitEffectLevel">
{
    std::int32_t Level = 0;
    std::vector<StatsValue> Effects;

    template <class V>
    void Visit(V& v)
    {
        v("Level", Level);
        v("Effects", Effects);
    }
};

}  // namespace Cfg

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::TraitEffectLevel)
