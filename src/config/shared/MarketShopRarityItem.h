#pragma once

#include "config/ConfigRecord.h"
#include "config/enums/RarityType.h"
#include "config/shared/Interval.h"

namespace Cfg
{

// A random offer of the market mini-game: a prop of this rarity, the amount range, the price.
struct MarketShopRarityItem : ConfigRecord<MarketShopRarityItem, "MarketShopRarityItem">
{
    RarityType Rarity{};
    Interval NumRange;
    std::int32_t Price = 0;

    template <class V>
    void Visit(V& v)
    {
        v("Rarity", Rarity);
        v("NumRange", NumRange);
        v("Price", Price);
    }
};

}  // namespace Cfg

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::MarketShopRarityItem)
