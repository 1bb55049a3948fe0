/*
 * Invokes the record and table code macros for unlock rules.
 */
#include "config/global/CfgSystemUnLock.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::Global::CfgSystemUnLock)
OSTRAND_CONFIG_TABLE_CODE(MapTable, Global, TbSystemUnLock)
