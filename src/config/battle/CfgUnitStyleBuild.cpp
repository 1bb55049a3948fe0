/*
 * Supplies the unit styles' builder code; TbUnitStyle declares no Check.
 */
#include "config/battle/CfgUnitStyle.h"

#include "config/TableCompiler.h"

OSTRAND_CONFIG_TABLE_BUILD_CODE(Battle, TbUnitStyle)
