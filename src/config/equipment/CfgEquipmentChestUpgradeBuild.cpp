/*
 * Lists the chest levels from which other equipment checks build their required keys, and checks
 * that those levels run from 1 without gaps.
 */
#include "config/equipment/CfgEquipmentChestUpgrade.h"

#include "config/TableChecks.h"
#include "config/TableCompiler.h"

#include <algorithm>
#include <set>

namespace Cfg::Equipment
{

std::vector<std::int32_t> ChestLevels(const std::vector<CfgEquipmentChestUpgrade>& rows)
{
    std::vector<std::int32_t> levels;
    levels.reserve(rows.size());
    for (const auto& row : rows)
        levels.push_back(row.Level);
    return levels;
}

void TbEquipmentChestUpgrade::Check(TableChecks& checks)
{
    if (!checks.FullSet())
        return;
    const auto& rows = checks.Rows<TbEquipmentChestUpgrade>();
    const auto levels = ChestLevels(rows);
    const std::set<std::int32_t> held(levels.begin(), levels.end());
    // A new chest reads level 1, so even an empty table needs it.
    const auto top = std::max<std::int32_t>(1, static_cast<std::int32_t>(rows.size()));
    // With n rows, holding all of 1 to n leaves no room for a duplicate or an outside level, so
    // neither needs its own test. Levels 1, 2 and 4 give a top of 3, and 3 is reported.
    for (std::int32_t level = 1; level <= top; ++level)
        if (!held.contains(level))
        {
            checks.Problem<TbEquipmentChestUpgrade>("chest levels run from 1 without gaps; " +
                                                    std::to_string(level) + " is missing");
            // One gap is enough: the table gets a single problem, for its lowest missing level.
            return;
        }
}

}  // namespace Cfg::Equipment

OSTRAND_CONFIG_TABLE_BUILD_CODE(Equipment, TbEquipmentChestUpgrade)
