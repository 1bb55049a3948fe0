/*
 * Holds the code of the CfgEnemyStats record and its table.
 */
#include "config/battle/CfgEnemyStats.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::Battle::CfgEnemyStats)
OSTRAND_CONFIG_TABLE_CODE(MapTable, Battle, TbEnemyStats)
