/*
 * Invokes the code macros for the mine chest's record and table.
 */
#include "config/output/CfgChest.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::Output::CfgChest)
OSTRAND_CONFIG_TABLE_CODE(MapTable, Output, TbChest)
