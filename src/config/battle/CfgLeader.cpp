/*
 * Holds the code of the CfgLeader record and its table.
 */
#include "config/battle/CfgLeader.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::Battle::CfgLeader)
OSTRAND_CONFIG_TABLE_CODE(MapTable, Battle, TbLeader)
