/*
 * Supplies the scenes' builder code; TbScene declares no Check of its own.
 */
#include "config/battle/CfgScene.h"

#include "config/TableCompiler.h"

OSTRAND_CONFIG_TABLE_BUILD_CODE(Battle, TbScene)
