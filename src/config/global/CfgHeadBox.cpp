/*
 * Instantiates the head frame record and its table, keyed by Id.
 */
#include "config/global/CfgHeadBox.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::Global::CfgHeadBox)
OSTRAND_CONFIG_TABLE_CODE(MapTable, Global, TbHeadBox)
