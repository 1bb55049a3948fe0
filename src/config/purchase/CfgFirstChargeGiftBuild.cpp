/*
 * Expands the build macro for the first-charge gift table, whose type declares no Check.
 */
#include "config/purchase/CfgFirstChargeGift.h"

#include "config/TableCompiler.h"

OSTRAND_CONFIG_TABLE_BUILD_CODE(Purchase, TbFirstChargeGift)
