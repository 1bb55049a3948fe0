/*
 * Invokes the record and table code macros for market abilities.
 */
#include "config/market/CfgMarketAbility.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::Market::CfgMarketAbility)
OSTRAND_CONFIG_TABLE_CODE(MapTable, Market, TbMarketAbility)
