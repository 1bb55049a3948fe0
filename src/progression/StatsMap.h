#pragma once

#include "config/enums/StatsType.h"
#include "platform/BigInteger.h"
#include "platform/OrderedMap.h"

namespace Ostrand::Game
{

// A stat cache by stat type: ratios in basis points or flat amounts, as the cache's owner keeps them.
// Caches are rebuilt whole by their family and never saved.
using StatsMap = Platform::OrderedMap<Cfg::StatsType, Platform::BigInteger>;

// The entry of a stat, 0 when the cache has none (a missing ratio is no bonus, a missing flat adds 0).
inline const Platform::BigInteger& StatsOf(const StatsMap& stats, Cfg::StatsType type)
{
    static const Platform::BigInteger zero;
    auto it = stats.find(type);
    return it == stats.end() ? zero : it->second;
}

}  // namespace Ostrand::Game
