#include "config/battle/CfgEnemyStats.h"

#include "config/TableCompiler.h"

OSTRAND_CONFIG_TABLE_BUILD_CODE(Battle, TbEnemyStats)
