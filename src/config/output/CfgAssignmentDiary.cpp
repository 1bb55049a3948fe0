/*
 * Invokes the code macros for the diary task's record and table.
 */
#include "config/output/CfgAssignmentDiary.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::Output::CfgAssignmentDiary)
OSTRAND_CONFIG_TABLE_CODE(MapTable, Output, TbAssignmentDiary)
