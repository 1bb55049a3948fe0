#pragma once

#include "config/ConfigRecord.h"
#include "config/enums/MineType.h"
#include "config/shared/Drops.h"
#include "config/shared/Interval.h"

#include <string>

namespace Cfg
{

// One tile kind of a mine layer: the kind, the range its tile count is drawn from, what the tile
// drops, its texture path.
struct MineGrid : ConfigRecord<MineGrid, "MineGrid">
{
    Cfg::MineType MineType{};
    Cfg::Interval Interval;
    Drops Item;
    std::string TexPath;

    template <class V>
    void Visit(V& v)
    {
        v("MineType", MineType);
        v("Interval", Interval);
        v("Item", Item);
        v("TexPath", TexPath);
    }
};

}  // namespace Cfg

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::MineGrid)
