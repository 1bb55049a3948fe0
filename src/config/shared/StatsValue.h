#pragma once

#include "config/ConfigRecord.h"
#include "config/enums/StatsType.h"

namespace Cfg
{

// One stat and its value (a ratio stat's value is in basis points).
struct StatsValue : ConfigRecord<StatsValue, "StatsValue">
{
    StatsType Type{};
    BigInteger Value;

    template <class V>
    void Visit(V& v)
    {
        v("Type", Type);
        v("Value", Value);
    }
};

}  // namespace Cfg

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::StatsValue)
