#pragma once

#include "config/ConfigRecord.h"
#include "config/shared/Interval.h"

namespace Cfg
{

// A fixed offer of the market mini-game: the prop, the range its amount is drawn from, its price.
struct MarketShopItem : ConfigRecord<MarketShopItem, "MarketShopItem">
{
    std::int32_t PropsId = 0;
    Interval NumRange;
    std::int32_t Price = 0;

    template <class V>
    void Visit(V& v)
    {
        v("PropsId", PropsId);
        v("NumRange", NumRange);
        v("Price", Price);
    }
};

}  // namespace Cfg

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::MarketShopItem)
