/*
 * Expands the config record macro for LayerEnemies, which has no table here.
 */
#include "config/shared/LayerEnemies.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::LayerEnemies)
