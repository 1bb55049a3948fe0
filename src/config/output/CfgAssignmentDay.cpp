/*
 * Invokes the code macros for the daily task's record and table.
 */
#include "config/output/CfgAssignmentDay.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::Output::CfgAssignmentDay)
OSTRAND_CONFIG_TABLE_CODE(MapTable, Output, TbAssignmentDay)
