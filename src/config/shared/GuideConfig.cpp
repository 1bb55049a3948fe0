/*
 * Expands the config record macro for GuideConfig, which has no table here.
 */
#include "config/shared/GuideConfig.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::GuideConfig)
