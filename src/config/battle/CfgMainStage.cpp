/*
 * Supplies the record and table code for the main stages.
 */
#include "config/battle/CfgMainStage.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::Battle::CfgMainStage)
OSTRAND_CONFIG_TABLE_CODE(MapTable, Battle, TbMainStage)
