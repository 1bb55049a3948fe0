/*
 * Instantiates the head picture record and its table, keyed by Id.
 */
#include "config/global/CfgHead.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::Global::CfgHead)
OSTRAND_CONFIG_TABLE_CODE(MapTable, Global, TbHead)
