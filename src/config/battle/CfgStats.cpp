/*
 * Supplies the record and table code for the stat definitions.
 */
#include "config/battle/CfgStats.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::Battle::CfgStats)
OSTRAND_CONFIG_TABLE_CODE(DualIndexTable, Battle, TbStats)
