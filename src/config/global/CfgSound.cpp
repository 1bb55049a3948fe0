/*
 * Invokes the record and table code macros for sounds.
 */
#include "config/global/CfgSound.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::Global::CfgSound)
OSTRAND_CONFIG_TABLE_CODE(MapTable, Global, TbSound)
