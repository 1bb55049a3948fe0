/*
 * Holds the code of the CfgDungeonEnter record and its table.
 */
#include "config/battle/CfgDungeonEnter.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::Battle::CfgDungeonEnter)
OSTRAND_CONFIG_TABLE_CODE(MapTable, Battle, TbDungeonEnter)
