/*
 * Expands the record and one-row table code for the common settings.
 */
#include "config/global/CfgCommon.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::Global::CfgCommon)
OSTRAND_CONFIG_TABLE_CODE(OneRowTable, Global, TbCommon)
