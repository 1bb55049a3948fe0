/*
 * Requires a merge-board piece of every equipment type at each level of the chest-upgrade rows;
 * chest levels 1 and 2 ask for two pieces per type.
 */
#include "config/equipment/CfgEquipment.h"

#include "config/TableChecks.h"
#include "config/TableCompiler.h"
#include "config/equipment/CfgEquipmentChestUpgrade.h"
#include "config/equipment/EquipmentCoverage.h"

namespace Cfg::Equipment
{

void TbEquipment::Check(TableChecks& checks)
{
    // The required levels come from another table, so a partial set is not judged.
    if (!checks.FullSet())
        return;
    RequireKeys<TbEquipment>(checks, &CfgEquipment::Level,
                             EveryTypeAt(ChestLevels(checks.Rows<TbEquipmentChestUpgrade>())),
                             "a chest of that level sells such a piece");
}

}  // namespace Cfg::Equipment

OSTRAND_CONFIG_TABLE_BUILD_CODE(Equipment, TbEquipment)
