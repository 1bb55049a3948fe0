/*
 * Invokes the build-code macro for TbLocalization, which TableCompiler.h brings in.
 */
#include "config/global/CfgLocalization.h"

#include "config/TableCompiler.h"

OSTRAND_CONFIG_TABLE_BUILD_CODE(Global, TbLocalization)
