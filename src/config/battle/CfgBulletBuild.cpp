/*
 * Holds the build-side code of TbBullet, which has no Check.
 */
#include "config/battle/CfgBullet.h"

#include "config/TableCompiler.h"

OSTRAND_CONFIG_TABLE_BUILD_CODE(Battle, TbBullet)
