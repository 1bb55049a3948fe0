/*
 * Generates the record code for random market offers, which their header declares extern.
 */
#include "config/shared/MarketShopRarityItem.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::MarketShopRarityItem)
