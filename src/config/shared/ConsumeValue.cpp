/*
 * Expands the config record macro for ConsumeValue, which has no table here.
 */
#include "config/shared/ConsumeValue.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::ConsumeValue)
