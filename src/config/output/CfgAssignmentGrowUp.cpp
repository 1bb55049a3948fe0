/*
 * Invokes the code macros for the grow-up task's record and table.
 */
#include "config/output/CfgAssignmentGrowUp.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::Output::CfgAssignmentGrowUp)
OSTRAND_CONFIG_TABLE_CODE(MapTable, Output, TbAssignmentGrowUp)
