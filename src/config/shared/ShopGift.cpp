/*
 * Generates the record code for gift pack sets, which their header declares extern.
 */
#include "config/shared/ShopGift.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::ShopGift)
