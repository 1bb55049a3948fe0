/*
 * Invokes the code macros for the chapter gift's record and table.
 */
#include "config/output/CfgDogAdvGuide.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::Output::CfgDogAdvGuide)
OSTRAND_CONFIG_TABLE_CODE(MapTable, Output, TbDogAdvGuide)
