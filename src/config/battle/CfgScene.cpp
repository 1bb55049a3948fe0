/*
 * Supplies the record and table code for the battle scenes.
 */
#include "config/battle/CfgScene.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::Battle::CfgScene)
OSTRAND_CONFIG_TABLE_CODE(MapTable, Battle, TbScene)
