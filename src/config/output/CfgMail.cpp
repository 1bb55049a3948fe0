/*
 * Invokes the code macros for the system mail's record and table.
 */
#include "config/output/CfgMail.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::Output::CfgMail)
OSTRAND_CONFIG_TABLE_CODE(MapTable, Output, TbMail)
