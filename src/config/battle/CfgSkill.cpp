/*
 * Supplies the record and table code for the active skills.
 */
#include "config/battle/CfgSkill.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::Battle::CfgSkill)
OSTRAND_CONFIG_TABLE_CODE(MapTable, Battle, TbSkill)
