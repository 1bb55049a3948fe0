/*
 * Expands the config record and table macros for CfgRelicClass and TbRelicClass.
 */
#include "config/relic/CfgRelicClass.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::Relic::CfgRelicClass)
OSTRAND_CONFIG_TABLE_CODE(MapTable, Relic, TbRelicClass)
