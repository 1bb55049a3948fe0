/*
 * Generates the record code for big-integer texts, which their header declares extern.
 */
#include "config/shared/bint.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::bint)
