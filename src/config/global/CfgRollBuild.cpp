/*
 * Invokes the build-code macro for TbRoll; no Check is defined here.
 */
#include "config/global/CfgRoll.h"

#include "config/TableCompiler.h"

OSTRAND_CONFIG_TABLE_BUILD_CODE(Global, TbRoll)
