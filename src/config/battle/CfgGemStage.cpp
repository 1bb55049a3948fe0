/*
 * Holds the code of the CfgGemStage record and its table.
 */
#include "config/battle/CfgGemStage.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::Battle::CfgGemStage)
OSTRAND_CONFIG_TABLE_CODE(MapTable, Battle, TbGemStage)
