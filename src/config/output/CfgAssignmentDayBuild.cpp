#include "config/output/CfgAssignmentDay.h"

#include "config/TableCompiler.h"

OSTRAND_CONFIG_TABLE_BUILD_CODE(Output, TbAssignmentDay)
