/*
 * Invokes the record and table code macros for CfgRoll and TbRoll.
 */
#include "config/global/CfgRoll.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::Global::CfgRoll)
OSTRAND_CONFIG_TABLE_CODE(MapTable, Global, TbRoll)
