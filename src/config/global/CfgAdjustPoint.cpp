/*
 * Expands the record and map table code for attribution points.
 */
#include "config/global/CfgAdjustPoint.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::Global::CfgAdjustPoint)
OSTRAND_CONFIG_TABLE_CODE(MapTable, Global, TbAdjustPoint)
