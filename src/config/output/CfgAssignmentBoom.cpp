/*
 * Invokes the code macros for the bomb task's record and table.
 */
#include "config/output/CfgAssignmentBoom.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::Output::CfgAssignmentBoom)
OSTRAND_CONFIG_TABLE_CODE(MapTable, Output, TbAssignmentBoom)
