/*
 * Expands the record and two-key table code for chest prices.
 */
#include "config/equipment/CfgEquipmentChestCost.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::Equipment::CfgEquipmentChestCost)
OSTRAND_CONFIG_TABLE_CODE(TwoKeyTable, Equipment, TbEquipmentChestCost)
