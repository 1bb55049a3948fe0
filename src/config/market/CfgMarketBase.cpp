/*
 * Invokes the record and table code macros, here with OneRowTable.
 */
#include "config/market/CfgMarketBase.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::Market::CfgMarketBase)
OSTRAND_CONFIG_TABLE_CODE(OneRowTable, Market, TbMarketBase)
