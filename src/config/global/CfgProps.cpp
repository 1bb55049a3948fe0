/*
 * Invokes the record and table code macros for props.
 */
#include "config/global/CfgProps.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::Global::CfgProps)
OSTRAND_CONFIG_TABLE_CODE(MapTable, Global, TbProps)
