#pragma once

#include "config/ConfigRecord.h"
#include "config/gameplay/CfgMine.h"
#include "config/shared/Interval.h"

#include <vector>

namespace Cfg
{

// Which mine layers can appear at a depth: candidate mine ids, and the row range [Min, Max) of
// the mine map in which one of them is chosen.
struct MineDepth : ConfigRecord<MineDepth, "MineDepth">
{
    std::vector<std::int32_t> MineId;
    std::vector<const Gameplay::CfgMine*> MineId_Ref;
    Cfg::Interval Interval;

    template <class V>
    void Visit(V& v)
    {
        v("MineId", MineId, Ref<Gameplay::TbMine>(MineId_Ref));
        v("Interval", Interval);
    }
};

}  // namespace Cfg

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::MineDepth)
