/*
 * Expands the config record and table macros for CfgRelic and TbRelic.
 */
#include "config/relic/CfgRelic.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::Relic::CfgRelic)
OSTRAND_CONFIG_TABLE_CODE(MapTable, Relic, TbRelic)
