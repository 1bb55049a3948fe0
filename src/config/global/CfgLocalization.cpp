/*
 * Instantiates the shown text record and its table, keyed by text id.
 */
#include "config/global/CfgLocalization.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::Global::CfgLocalization)
OSTRAND_CONFIG_TABLE_CODE(MapTable, Global, TbLocalization)
