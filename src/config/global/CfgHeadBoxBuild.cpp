/*
 * Supplies the head frame table's build code, with no check of its own.
 */
#include "config/global/CfgHeadBox.h"

#include "config/TableCompiler.h"

OSTRAND_CONFIG_TABLE_BUILD_CODE(Global, TbHeadBox)
