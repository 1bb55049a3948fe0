/*
 * Generates the record code for stat values, which their header declares extern.
 */
#include "config/shared/StatsValue.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::StatsValue)
