/*
 * Generates the record code for mine tile kinds, which their header declares extern.
 */
#include "config/shared/MineGrid.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::MineGrid)
