#pragma once

#include "config/ConfigRecord.h"
#include "config/enums/RarityType.h"

namespace Cfg
{

// The weight of one rarity in a draw; 1000000 is 100 %.
struct SummonPossibility : ConfigRecord<SummonPossibility, "SummonPossibility">
{
    RarityType Rarity{};
    std::int32_t Possibility = 0;

    template <class V>
    void Visit(V& v)
    {
        v("Rarity", Rarity);
        v("Possibility", Possibility);
    }
};

}  // namespace Cfg

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::SummonPossibility)
