/*
 * Generates the record code for rarity weights, which their header declares extern.
 */
#include "config/shared/SummonPossibility.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::SummonPossibility)
