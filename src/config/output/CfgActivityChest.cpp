/*
 * Invokes the code macros matching the header's extern record and table lines.
 */
#include "config/output/CfgActivityChest.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::Output::CfgActivityChest)
OSTRAND_CONFIG_TABLE_CODE(MapTable, Output, TbActivityChest)
