/*
 * Holds the code of the CfgBullet record and its table.
 */
#include "config/battle/CfgBullet.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::Battle::CfgBullet)
OSTRAND_CONFIG_TABLE_CODE(MapTable, Battle, TbBullet)
