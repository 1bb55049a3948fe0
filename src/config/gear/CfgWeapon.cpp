/*
 * Expands the record and map table code for weapons.
 */
#include "config/gear/CfgWeapon.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::Gear::CfgWeapon)
OSTRAND_CONFIG_TABLE_CODE(MapTable, Gear, TbWeapon)
