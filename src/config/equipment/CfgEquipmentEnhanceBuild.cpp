/*
 * Checks the stats that the common settings list as enhanceable: each needs a maximum level of 2
 * or more in the stats table, and an enhancement row for each level from 1 to that maximum.
 */
#include "config/equipment/CfgEquipmentEnhance.h"

#include <set>
#include <string>
#include <utility>

#include "config/EnumTraits.h"
#include "config/TableChecks.h"
#include "config/TableCompiler.h"
#include "config/battle/CfgStats.h"
#include "config/global/CfgCommon.h"

namespace Cfg::Equipment
{

void TbEquipmentEnhance::Check(TableChecks& checks)
{
    if (!checks.FullSet())
    {
        return;
    }
    const auto& common = checks.Rows<Global::TbCommon>();
    // The stats to check are listed in the common row, and front() must not be called on an empty
    // vector.
    if (common.empty())
    {
        return;
    }
    // The keys match the table's index, stat then level; the row's equipment type plays no part.
    std::set<std::pair<StatsType, std::int32_t>> held;
    for (const auto& row : checks.Rows<TbEquipmentEnhance>())
    {
        held.emplace(row.StatsType, row.Level);
    }
    for (const auto& [type, stats] : common.front().EquipmentEnhanceTypes)
    {
        for (StatsType stat : stats)
        {
            const std::string name = EnumToString(stat);
            // A stat without a stats row keeps 0 and is reported below as one that cannot rise.
            std::int32_t maxLevel = 0;
            for (const auto& row : checks.Rows<Battle::TbStats>())
            {
                if (row.StatsType == stat)
                {
                    maxLevel = row.MaxLevel;
                    break;
                }
            }
            if (maxLevel < 2)
            {
                checks.Problem<TbEquipmentEnhance>("the enhanceable stat " + name + " has MaxLevel " +
                                                   std::to_string(maxLevel) + " in battle_tbstats: it cannot rise");
                continue;
            }
            // The maximum itself needs a row too. With a maximum of 4 and rows 1 and 3, level 2 is
            // reported.
            for (std::int32_t level = 1; level <= maxLevel; ++level)
            {
                if (!held.contains({stat, level}))
                {
                    checks.Problem<TbEquipmentEnhance>("no row (" + name + ", " + std::to_string(level) +
                                                       "): the stat rises to level " + std::to_string(maxLevel));
                    // Leaves just the level loop, so a stat gets one report and the next stat is
                    // still checked.
                    break;
                }
            }
        }
    }
}

}  // namespace Cfg::Equipment

OSTRAND_CONFIG_TABLE_BUILD_CODE(Equipment, TbEquipmentEnhance)
