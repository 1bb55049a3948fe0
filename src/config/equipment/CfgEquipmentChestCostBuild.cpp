/*
 * Requires chest prices for two sets of keys: every equipment type at each chest level, and the
 * type and level of every merge-board piece.
 */
#include "config/equipment/CfgEquipmentChestCost.h"

#include "config/TableChecks.h"
#include "config/TableCompiler.h"
#include "config/equipment/CfgEquipment.h"
#include "config/equipment/CfgEquipmentChestUpgrade.h"
#include "config/equipment/EquipmentCoverage.h"

namespace Cfg::Equipment
{

void TbEquipmentChestCost::Check(TableChecks& checks)
{
    if (!checks.FullSet())
        return;
    RequireKeys<TbEquipmentChestCost>(checks, &CfgEquipmentChestCost::Level,
                                      EveryTypeAt(ChestLevels(checks.Rows<TbEquipmentChestUpgrade>())),
                                      "a chest of that level is bought for it");
    // Pieces may have levels that no chest has, such as 12 when chests stop at 10, so their keys
    // are gathered apart. Pieces that share a key ask for it once.
    std::set<EquipmentKey> sold;
    for (const auto& piece : checks.Rows<TbEquipment>())
        sold.emplace(piece.Type, piece.Level);
    // A price missing from both sets is reported twice, each time with its own reason.
    RequireKeys<TbEquipmentChestCost>(checks, &CfgEquipmentChestCost::Level, sold,
                                      "a piece of that level sells for half of it");
}

}  // namespace Cfg::Equipment

OSTRAND_CONFIG_TABLE_BUILD_CODE(Equipment, TbEquipmentChestCost)
