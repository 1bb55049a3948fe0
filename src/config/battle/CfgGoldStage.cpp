/*
 * Holds the code of the CfgGoldStage record and its table.
 */
#include "config/battle/CfgGoldStage.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::Battle::CfgGoldStage)
OSTRAND_CONFIG_TABLE_CODE(MapTable, Battle, TbGoldStage)
