/*
 * Expands the record and map table code for chest levels.
 */
#include "config/equipment/CfgEquipmentChestUpgrade.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::Equipment::CfgEquipmentChestUpgrade)
OSTRAND_CONFIG_TABLE_CODE(MapTable, Equipment, TbEquipmentChestUpgrade)
