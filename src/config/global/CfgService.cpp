/*
 * Invokes the record and table code macros for server groups.
 */
#include "config/global/CfgService.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::Global::CfgService)
OSTRAND_CONFIG_TABLE_CODE(MapTable, Global, TbService)
