/*
 * Instantiates the shared record and table code for package offer styles.
 */
#include "config/purchase/CfgShopItemStyle.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::Purchase::CfgShopItemStyle)
OSTRAND_CONFIG_TABLE_CODE(MapTable, Purchase, TbShopItemStyle)
