/*
 * Generates the record code for summon machine looks, which their header declares extern.
 */
#include "config/shared/ShopGetStyle.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::ShopGetStyle)
