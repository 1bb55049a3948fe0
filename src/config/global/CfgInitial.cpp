/*
 * Instantiates the new player's starting state as a table of one row.
 */
#include "config/global/CfgInitial.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::Global::CfgInitial)
OSTRAND_CONFIG_TABLE_CODE(OneRowTable, Global, TbInitial)
