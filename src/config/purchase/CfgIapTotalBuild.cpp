/*
 * Expands the build macro for the milestone table, whose type declares no Check.
 */
#include "config/purchase/CfgIapTotal.h"

#include "config/TableCompiler.h"

OSTRAND_CONFIG_TABLE_BUILD_CODE(Purchase, TbIapTotal)
