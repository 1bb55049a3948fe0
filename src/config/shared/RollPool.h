#pragma once

#include "config/ConfigRecord.h"
#include "config/enums/PropsType.h"
#include "config/enums/RollType.h"
#include "config/shared/SummonPossibility.h"

#include <vector>

namespace Cfg
{

// One weighted entry of a chest or roll pool: the kind of prop granted, how many, how the prop is
// picked, the entry's weight, and the rarity weights of the pick.
struct RollPool : ConfigRecord<RollPool, "RollPool">
{
    Cfg::PropsType PropsType{};
    std::int32_t Num = 0;
    Cfg::RollType RollType{};
    std::int32_t Possibility = 0;
    std::vector<SummonPossibility> SummonPossibilitys;

    template <class V>
    void Visit(V& v)
    {
        v("PropsType", PropsType);
        v("Num", Num);
        v("RollType", RollType);
        v("Possibility", Possibility);
        v("SummonPossibilitys", SummonPossibilitys);
    }
};

}  // namespace Cfg

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::RollPool)
