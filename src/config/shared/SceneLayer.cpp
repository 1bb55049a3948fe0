/*
 * Generates the record code for scene layers, which their header declares extern.
 */
#include "config/shared/SceneLayer.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::SceneLayer)
