/*
 * Expands the record and table macros for the first-charge gift types.
 */
#include "config/purchase/CfgFirstChargeGift.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::Purchase::CfgFirstChargeGift)
OSTRAND_CONFIG_TABLE_CODE(MapTable, Purchase, TbFirstChargeGift)
