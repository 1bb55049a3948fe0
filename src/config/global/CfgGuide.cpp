/*
 * Instantiates the tutorial guide record and its table, keyed by Id.
 */
#include "config/global/CfgGuide.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::Global::CfgGuide)
OSTRAND_CONFIG_TABLE_CODE(MapTable, Global, TbGuide)
