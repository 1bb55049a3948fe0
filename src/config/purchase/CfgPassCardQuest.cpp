/*
 * Instantiates the shared record and table code for pass-card quests, keyed by Id.
 */
#include "config/purchase/CfgPassCardQuest.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::Purchase::CfgPassCardQuest)
OSTRAND_CONFIG_TABLE_CODE(MapTable, Purchase, TbPassCardQuest)
