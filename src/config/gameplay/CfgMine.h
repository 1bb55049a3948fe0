#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"
#include "config/shared/Interval.h"
#include "config/shared/MineGrid.h"

#include <vector>

namespace Cfg::Gameplay
{

// One layer of the mine mini-game: a block of Depth.Max - Depth.Min rows of 6 cells, filled with
// a drawn count of tiles of each kind; cells left over go to the first Mud entry.
struct CfgMine : ConfigRecord<CfgMine, "Gameplay.CfgMine">
{
    static constexpr std::int32_t CellsPerRow = 6;

    std::int32_t Id = 0;
    Interval Depth;
    std::vector<MineGrid> MineGrids;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
        v("Depth", Depth);
        v("MineGrids", MineGrids);
    }
};

struct TbMine final : MapTable<TbMine, CfgMine, &CfgMine::Id, "Gameplay.TbMine">
{
    using MapTable::MapTable;
    static void Check(TableChecks& checks);
};

}  // namespace Cfg::Gameplay

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Gameplay::CfgMine)
OSTRAND_CONFIG_EXTERN_TABLE(MapTable, Cfg::Gameplay::TbMine)
