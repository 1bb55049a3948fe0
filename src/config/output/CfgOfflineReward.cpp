/*
 * Expands the record and table macros for the offline reward types.
 */
#include "config/output/CfgOfflineReward.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::Output::CfgOfflineReward)
OSTRAND_CONFIG_TABLE_CODE(MapTable, Output, TbOfflineReward)
