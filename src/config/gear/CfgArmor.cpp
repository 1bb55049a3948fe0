/*
 * Expands the record and map table code for armors.
 */
#include "config/gear/CfgArmor.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::Gear::CfgArmor)
OSTRAND_CONFIG_TABLE_CODE(MapTable, Gear, TbArmor)
