/*
 * Expands the build code for attribution points, whose table declares no check.
 */
#include "config/global/CfgAdjustPoint.h"

#include "config/TableCompiler.h"

OSTRAND_CONFIG_TABLE_BUILD_CODE(Global, TbAdjustPoint)
