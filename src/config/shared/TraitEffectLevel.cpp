/*
 * Generates the record code for trait set levels, which their header declares extern.
 */
#include "config/shared/TraitEffectLevel.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::TraitEffectLevel)
