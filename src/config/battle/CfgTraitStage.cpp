/*
 * Supplies the record and table code for the trait dungeon's settings.
 */
#include "config/battle/CfgTraitStage.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::Battle::CfgTraitStage)
OSTRAND_CONFIG_TABLE_CODE(OneRowTable, Battle, TbTraitStage)
