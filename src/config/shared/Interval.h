#pragma once

#include "config/ConfigRecord.h"

namespace Ostrand::Platform
{
class Random;
}

namespace Cfg
{

// A range of ints. Drawing includes Max; IfInRange excludes it.
struct Interval : ConfigRecord<Interval, "Interval">
{
    std::int32_t Min = 0;
    std::int32_t Max = 0;

    template <class V>
    void Visit(V& v)
    {
        v("Min", Min);
        v("Max", Max);
    }

    // Uniform from Min to Max, both included, from the engine's random source.
    std::int32_t Value() const;
    // Uniform from Min to Max + 1, both included.
    float FloatValue() const;
    // The same draws from a given source.
    std::int32_t Value(Ostrand::Platform::Random& random) const;
    float FloatValue(Ostrand::Platform::Random& random) const;
    // Min <= value < Max.
    bool IfInRange(std::int32_t value) const { return Min <= value && value < Max; }
};

}  // namespace Cfg

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Interval)
