/*
 * Expands the config record macro for MarketShopItem, which has no table here.
 */
#include "config/shared/MarketShopItem.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::MarketShopItem)
