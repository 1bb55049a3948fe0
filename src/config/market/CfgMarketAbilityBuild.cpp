/*
 * Invokes the build-code macro for TbMarketAbility; no Check is defined here.
 */
#include "config/market/CfgMarketAbility.h"

#include "config/TableCompiler.h"

OSTRAND_CONFIG_TABLE_BUILD_CODE(Market, TbMarketAbility)
