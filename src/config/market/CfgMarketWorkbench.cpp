/*
 * Invokes the record and table code macros for market workbenches.
 */
#include "config/market/CfgMarketWorkbench.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::Market::CfgMarketWorkbench)
OSTRAND_CONFIG_TABLE_CODE(MapTable, Market, TbMarketWorkbench)
