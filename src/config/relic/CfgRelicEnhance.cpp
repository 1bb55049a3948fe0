/*
 * Expands the config record and table macros for CfgRelicEnhance and TbRelicEnhance.
 */
#include "config/relic/CfgRelicEnhance.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::Relic::CfgRelicEnhance)
OSTRAND_CONFIG_TABLE_CODE(TwoKeyTable, Relic, TbRelicEnhance)
