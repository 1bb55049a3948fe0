/*
 * Generates the record code for weighted pool entries, which their header declares extern.
 */
#include "config/shared/RollPool.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::RollPool)
