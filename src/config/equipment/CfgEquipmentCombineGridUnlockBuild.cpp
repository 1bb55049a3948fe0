/*
 * Requires a merge-board cell row for every equipment type at each position a new board reads.
 */
#include "config/equipment/CfgEquipmentCombineGridUnlock.h"

#include "config/TableChecks.h"
#include "config/TableCompiler.h"
#include "config/equipment/EquipmentCoverage.h"

#include <numeric>

namespace Cfg::Equipment
{

void TbEquipmentCombineGridUnlock::Check(TableChecks& checks)
{
    if (!checks.FullSet())
        return;
    std::vector<std::int32_t> positions(14);
    // Fourteen values counted up from 2 end at 15; the size and the start together set the last
    // position.
    std::iota(positions.begin(), positions.end(), 2);
    RequireKeys<TbEquipmentCombineGridUnlock>(checks, &CfgEquipmentCombineGridUnlock::Pos,
                                              EveryTypeAt(positions), "a new board reads it");
}

}  // namespace Cfg::Equipment

OSTRAND_CONFIG_TABLE_BUILD_CODE(Equipment, TbEquipmentCombineGridUnlock)
