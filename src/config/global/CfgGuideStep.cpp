/*
 * Instantiates the guide step record and its table, keyed by Id.
 */
#include "config/global/CfgGuideStep.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::Global::CfgGuideStep)
OSTRAND_CONFIG_TABLE_CODE(MapTable, Global, TbGuideStep)
