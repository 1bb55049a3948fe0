/*
 * Checks each mine layer on its own: its depth range, the count range and dropped item of each
 * tile entry, the chest behind a chest tile, and a Mud entry wherever the drawn counts may not
 * fill the block.
 */
#include "config/gameplay/CfgMine.h"

#include "config/TableChecks.h"
#include "config/TableCompiler.h"
#include "config/global/CfgProps.h"
#include "config/output/CfgChest.h"

#include <algorithm>

namespace Cfg::Gameplay
{

void TbMine::Check(TableChecks& checks)
{
    const auto& rows = checks.Rows<TbMine>();
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        const CfgMine& mine = rows[i];
        if (mine.Depth.Max <= mine.Depth.Min)
            checks.Problem<TbMine>(i, "Depth", "a layer needs at least one row (Max above Min)");
        // Held in 64 bits so that adding many 32-bit minimums cannot overflow.
        std::int64_t fewest = 0;
        for (std::size_t g = 0; g < mine.MineGrids.size(); ++g)
        {
            const MineGrid& grid = mine.MineGrids[g];
            const std::string field = "MineGrids[" + std::to_string(g) + "]";
            if (grid.Interval.Max < grid.Interval.Min)
                checks.Problem<TbMine>(i, field + ".Interval", "Max is below Min");
            // A negative minimum counts as 0, so it cannot cancel the tiles of another entry.
            fewest += std::max(grid.Interval.Min, 0);
            checks.RowExists<Global::TbProps, TbMine>(i, field + ".Item.DropsId", grid.Item.DropsId);
            // This lookup runs through the props table into the chest table, so it waits for a
            // full set.
            if (grid.MineType == MineType::MineChest && checks.FullSet())
            {
                // A chest cell opens the chest whose id is its props row's Index.
                const auto& props = checks.Rows<Global::TbProps>();
                auto row = std::find_if(props.begin(), props.end(),
                                        [&](const Global::CfgProps& p) { return p.Id == grid.Item.DropsId; });
                // The end test must come first, because a missing props row has no Index to read.
                if (row == props.end() || !checks.HasRow<Output::TbChest>(row->Index))
                    checks.Problem<TbMine>(i, field + ".Item.DropsId",
                                           "a chest grid must name a props row whose Index is a chest");
            }
        }
        // The cells that the counts may leave over go to a Mud entry, so a layer that can leave
        // any needs one.
        const std::int64_t cells =
            (static_cast<std::int64_t>(mine.Depth.Max) - mine.Depth.Min) * CfgMine::CellsPerRow;
        // One Mud entry anywhere in the list is enough; its own count range does not matter here.
        const bool hasMud = std::any_of(mine.MineGrids.begin(), mine.MineGrids.end(),
                                        [](const MineGrid& g) { return g.MineType == MineType::Mud; });
        // Depth 0 to 5 gives 30 cells. Minimums of 10 and 15 fill just 25, so up to 5 cells may be
        // left and Mud is needed. A depth with Max at or below Min gives 0 cells or fewer and
        // cannot fail here, so it is reported for its depth alone.
        if (fewest < cells && !hasMud)
            checks.Problem<TbMine>(i, "MineGrids", "the counts may leave cells over but no entry is Mud");
    }
}

}  // namespace Cfg::Gameplay

OSTRAND_CONFIG_TABLE_BUILD_CODE(Gameplay, TbMine)
