/*
 * Supplies the record and table code for the relic dungeon's settings.
 */
#include "config/battle/CfgRelicStage.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::Battle::CfgRelicStage)
OSTRAND_CONFIG_TABLE_CODE(OneRowTable, Battle, TbRelicStage)
