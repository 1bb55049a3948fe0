/*
 * Generates the record code for mine depths, which their header declares extern.
 */
#include "config/shared/MineDepth.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::MineDepth)
