/*
 * Invokes the record and table code macros for market quests.
 */
#include "config/market/CfgMarketQuest.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::Market::CfgMarketQuest)
OSTRAND_CONFIG_TABLE_CODE(MapTable, Market, TbMarketQuest)
