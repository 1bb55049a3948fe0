/*
 * Expands the record and two-key table code for merge-board cells.
 */
#include "config/equipment/CfgEquipmentCombineGridUnlock.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::Equipment::CfgEquipmentCombineGridUnlock)
OSTRAND_CONFIG_TABLE_CODE(TwoKeyTable, Equipment, TbEquipmentCombineGridUnlock)
