/*
 * Expands the record and table macros for the purchase-day milestone types.
 */
#include "config/purchase/CfgIapTotal.h"

#include "config/TableCode.h"

OSTRAND_CONFIG_RECORD_CODE(Cfg::Purchase::CfgIapTotal)
OSTRAND_CONFIG_TABLE_CODE(MapTable, Purchase, TbIapTotal)
