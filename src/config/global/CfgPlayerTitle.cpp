/*
 * Invokes the record and table code macros for player titles.
 */
#include "config/global/CfgPlayerTitle.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::Global::CfgPlayerTitle)
OSTRAND_CONFIG_TABLE_CODE(MapTable, Global, TbPlayerTitle)
