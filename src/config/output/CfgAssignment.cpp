/*
 * Invokes the code macros for the main chain's record and table.
 */
#include "config/output/CfgAssignment.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::Output::CfgAssignment)
OSTRAND_CONFIG_TABLE_CODE(MapTable, Output, TbAssignment)
