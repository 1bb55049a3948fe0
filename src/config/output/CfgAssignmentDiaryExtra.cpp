/*
 * Invokes the code macros for the diary's extra reward record and table.
 */
#include "config/output/CfgAssignmentDiaryExtra.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::Output::CfgAssignmentDiaryExtra)
OSTRAND_CONFIG_TABLE_CODE(MapTable, Output, TbAssignmentDiaryExtra)
