/*
 * Invokes the code macros for the mine daily task's record and table.
 */
#include "config/output/CfgAssignmentDayMine.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::Output::CfgAssignmentDayMine)
OSTRAND_CONFIG_TABLE_CODE(MapTable, Output, TbAssignmentDayMine)
