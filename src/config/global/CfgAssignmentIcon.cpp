/*
 * Expands the record and two-key table code for task icons.
 */
#include "config/global/CfgAssignmentIcon.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::Global::CfgAssignmentIcon)
OSTRAND_CONFIG_TABLE_CODE(TwoKeyTable, Global, TbAssignmentIcon)
