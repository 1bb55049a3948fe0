/*
 * Expands the record and two-key table code for enhancement levels.
 */
#include "config/equipment/CfgEquipmentEnhance.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::Equipment::CfgEquipmentEnhance)
OSTRAND_CONFIG_TABLE_CODE(TwoKeyTable, Equipment, TbEquipmentEnhance)
